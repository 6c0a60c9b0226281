/*
 * Loads the profile and both groups of settings on construction. At exit it stores them in two
 * steps: saveSettings fills the profile in memory, and writeProfile writes the file and reports
 * why it did not or what it left out.
 */
#include "tessaline_doc.h"

#include "resource.h"

CTessalineDoc::CTessalineDoc(std::filesystem::path profile)
    : m_profile(std::move(profile)), m_title(text::kNewDocumentTitle)
{
    m_profile.load(m_readError);
    m_settings.config.load(m_profile);
    m_settings.targets.load(m_profile);
}

void CTessalineDoc::saveSettings(const WindowRect& windowRect)
{
    m_settings.config.save(m_profile, windowRect);
    m_refused = m_settings.targets.save(m_profile);
}

CTessalineDoc::WriteResult CTessalineDoc::writeProfile()
{
    using Outcome = WriteResult::Outcome;
    // Checked before saving, so a profile that could not be read is never replaced.
    if (m_readError)
        return {Outcome::LeftAlone, m_readError.message(), {}};
    std::error_code error;
    if (!m_profile.save(error))
        return {Outcome::Failed, error.message(), {}};
    if (!m_refused.empty())
        return {Outcome::WrittenWithoutSome, {}, m_refused};
    return {};
}
