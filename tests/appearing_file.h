#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "file_io.h"

// The file layer's writes, with another program writing a file at `path` on the first one:
// a name taken while our copy runs.
class AppearingFile : public FileWriter
{
public:
    explicit AppearingFile(std::filesystem::path path,
                           std::string content = "another program's file")
        : m_path(std::move(path)), m_content(std::move(content))
    {}
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (!std::exchange(m_done, true))
            std::ofstream(m_path) << m_content;
        return FileWriter::write(fd, data, size);
    }

private:
    std::filesystem::path m_path;
    std::string m_content;
    bool m_done = false;
};
