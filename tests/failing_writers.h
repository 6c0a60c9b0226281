#pragma once

#include <algorithm>
#include <cerrno>

#include "file_io.h"

// Fails every write after the first `allowed` bytes, as a full disk does.
class FullDiskWriter : public FileWriter
{
public:
    explicit FullDiskWriter(std::size_t allowed) : m_allowed(allowed) {}
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (m_allowed == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = std::min(size, m_allowed);
        m_allowed -= n;
        return FileWriter::write(fd, data, n);
    }

private:
    std::size_t m_allowed;
};
