#include "tessaline_doc.h"

#include "resource.h"

CTessalineDoc::CTessalineDoc(std::filesystem::path profile)
    : m_profile(std::move(profile)), m_title(text::kNewDocumentTitle)
{
    m_profile.load(m_readError);
    m_settings.config.load(m_profile);
    m_settings.targets.loadAndEnterHome(m_profile);
}

void CTessalineDoc::saveSettings(const WindowRect& windowRect)
{
    m_settings.config.save(m_profile, windowRect);
    m_refused = m_settings.targets.save(m_profile);
}

bool CTessalineDoc::writeProfile(std::string& reason)
{
    if (m_readError) {
        reason = "it could not be read at start (" + m_readError.message() +
                 "), so it was left as it is";
        return false;
    }
    std::error_code error;
    if (!m_profile.save(error)) {
        reason = error.message();
        return false;
    }
    if (!m_refused.empty()) {
        reason = "these entries hold a line break and were not stored:";
        for (const std::string& entry : m_refused)
            reason += " " + entry;
        return false;
    }
    return true;
}
