/*
 * Builds a fixed-size dialog with two panes, each a column of labels over a picture control, and
 * eleven buttons, all laid out in dialog units, and keeps it in step with a ComparisonModel. Each
 * click goes to press, which hands it to the model under a busy cursor. If the model has closed,
 * the dialog ends as Accepted; otherwise showModel redraws every text, colour, caption, enabled
 * state and the focus from the model. The model reaches back through the Services built here:
 * lambdas that load or clear a side's picture, one that asks for a new name, and a Forward that
 * passes file errors to whichever reporter is set when each report arrives.
 */
#include "comparison_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "busy_cursor.h"
#include "dialog_units.h"
#include "file_error_dialog.h"
#include "image_control.h"
#include "path_text.h"
#include "rename_file_dialog.h"
#include "scan_texts.h"

// showModel gives these colours to a side's name, directory and size labels when the model reports
// the two sides equal in that respect.
const QColor ComparisonDialog::kSameName(255, 0, 0);
const QColor ComparisonDialog::kSameDirectory(0, 255, 0);
const QColor ComparisonDialog::kSameSize(0, 0, 255);

namespace {

// The template's rectangles in dialog units: the left side's; the right side's labels stand
// at x 141, its picture and buttons at x 144.
struct Place
{
    int y, height;
};
constexpr int kLabelWidth = 122;
constexpr int kPaneWidth = 119;
// One entry per label row, top to bottom: name, directory, size, type, information. The 16- and
// 25-unit heights leave room for the two- and three-line template texts.
constexpr Place kLabelPlaces[5] = {{18, 8}, {28, 16}, {47, 8}, {58, 8}, {69, 25}};
constexpr int kLeftX = 7;
constexpr int kRightLabelX = 141;
constexpr int kRightPaneX = 144;

struct ButtonPlace
{
    ComparisonButton id;
    int x, y, width;
};
constexpr int kButtonHeight = 14;
// Each side's buttons share that side's pane x and width. The bottom row of three list buttons, 82
// units each at x 7, 94 and 181, ends at 263, inside the 270-unit dialog.
constexpr ButtonPlace kButtonPlaces[] = {
    {ComparisonButton::DeleteMeLeft, kLeftX, 189, kPaneWidth},
    {ComparisonButton::DeleteMeRight, kRightPaneX, 189, kPaneWidth},
    {ComparisonButton::ThatToThisLeft, kLeftX, 205, kPaneWidth},
    {ComparisonButton::ThatToThisRight, kRightPaneX, 205, kPaneWidth},
    {ComparisonButton::RenameMeLeft, kLeftX, 221, kPaneWidth},
    {ComparisonButton::RenameMeRight, kRightPaneX, 221, kPaneWidth},
    {ComparisonButton::PreviousMatch, kLeftX, 241, kPaneWidth},
    {ComparisonButton::NextMatch, kRightPaneX, 241, kPaneWidth},
    {ComparisonButton::PreviousFile, 7, 258, 82},
    {ComparisonButton::ReturnToList, 94, 258, 82},
    {ComparisonButton::NextFile, 181, 258, 82},
};

// Works on a copy of the label's palette. A label whose values differ is set back to black, so a
// colour left from an earlier pair never lingers.
void colour(QLabel* label, bool equal, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, equal ? colour : QColor(Qt::black));
    label->setPalette(palette);
}

} // namespace

// Reads m_errors when each report arrives, not at construction, so a reporter set later by
// setErrorReporter still gets the model's reports. A null reporter drops them.
void ComparisonDialog::Forward::report(const FileError& error)
{
    if (m_dialog->m_errors)
        m_dialog->m_errors->report(error);
}

// m_ownReporter is declared before m_errors, so it already exists when m_errors takes its pointer.
// It keeps the FileErrorDialog alive even after setErrorReporter points m_errors elsewhere. build
// runs here, before either public constructor makes the model, because the model's constructor
// already clears or loads pictures through the controls that build creates.
ComparisonDialog::ComparisonDialog(QWidget* parent, AskNewName askNewName)
    : QDialog(parent), m_askNewName(std::move(askNewName)),
      m_ownReporter(std::make_unique<FileErrorDialog>(this)), m_errors(m_ownReporter.get()),
      m_forward(this)
{
    if (!m_askNewName)
        m_askNewName = &RenameFileDialog::ask;
    build();
}

ComparisonDialog::ComparisonDialog(const MatchList& list, int entry, std::function<int()> listLines,
                                   bool moveFiles, bool useRecyclingBin, QWidget* parent,
                                   AskNewName askNewName)
    : ComparisonDialog(parent, std::move(askNewName))
{
    // Only list mode hands over listLines, the service the model calls to count the scan dialog's
    // list lines.
    ComparisonModel::Services s = services();
    s.listLines = std::move(listLines);
    // The busy cursor covers the model's construction, which already loads both pictures and may
    // compare the two files byte for byte.
    BusyCursor busy;
    m_model = std::make_unique<ComparisonModel>(list, entry, moveFiles, useRecyclingBin, s);
    showModel();
}

ComparisonDialog::ComparisonDialog(const std::string& left, const std::string& right, bool move,
                                   QWidget* parent, AskNewName askNewName)
    : ComparisonDialog(parent, std::move(askNewName))
{
    BusyCursor busy;
    m_model = std::make_unique<ComparisonModel>(left, right, move, services());
    showModel();
}

ComparisonDialog::~ComparisonDialog() = default;

ComparisonModel::Services ComparisonDialog::services()
{
    ComparisonModel::Services s;
    // Fit and centring are reset before each load. A file the control cannot show reports type -1,
    // which the model turns into an empty type name, with dimensions of 0x0 and 0 bits.
    s.showPicture = [this](Side side, const std::string& path) {
        CImageControl* control = picture(side);
        control->FitToWindow(true);
        control->CenterImage(true);
        control->OpenImageFile(path);
        if (!control->hasImage())
            return PictureFacts{-1, 0, 0, 0}; // nothing a picture control can show
        return PictureFacts{control->GetImageType(), control->GetImageWidth(),
                            control->GetImageHeight(), control->GetBitsPerPixel()};
    };
    s.clearPicture = [this](Side side) {
        picture(side)->FitToWindow(true);
        picture(side)->CenterImage(true);
        picture(side)->ClearImage();
    };
    s.askNewName = [this](const std::string& fileName) { return m_askNewName(this, fileName); };
    // The model gets the Forward, not m_errors itself, so that later calls to setErrorReporter
    // still take effect.
    s.errors = &m_forward;
    return s;
}

void ComparisonDialog::build()
{
    setWindowTitle(uiText(scan_text::kComparisonTitle));
    const DialogUnits du(font());
    // Every size and position goes through DialogUnits built from the dialog's font, so the 270 by
    // 279 layout follows the font.
    setFixedSize(du.size(270, 279));

    auto makeLabel = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        // Plain text, so that file names containing markup characters show as they are.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    m_header = makeLabel(uiText(scan_text::kTemplateHeader));
    du.place(m_header, 7, 7, 165, 8);
    // The one line of our own: whether the two files hold the same bytes, right of the header.
    m_contents = makeLabel({});
    du.place(m_contents, 175, 7, 88, 8);

    // Placeholder texts that showModel replaces. The directory and information rows already carry
    // their tab-indented extra lines.
    const QString templateTexts[5] = {uiText(scan_text::kFileName),
                                      QStringLiteral("Directory:\n\tDEFAULT"),
                                      uiText(scan_text::kFileSize), uiText(scan_text::kFileType),
                                      QStringLiteral("Additional Info:\n\tLine #1\n\tLine #2")};
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < 5; ++row) {
            QLabel* label = makeLabel(templateTexts[row]);
            du.place(label, side == 0 ? kLeftX : kRightLabelX, kLabelPlaces[row].y, kLabelWidth,
                     kLabelPlaces[row].height);
            m_labels[side][row] = label;
        }
        auto* control = new CImageControl(this);
        du.place(control, side == 0 ? kLeftX : kRightPaneX, 95, kPaneWidth, 89);
        m_pictures[side] = control;
    }

    for (const ButtonPlace& place : kButtonPlaces) {
        auto* button = new QPushButton(this);
        du.place(button, place.x, place.y, place.width, kButtonHeight);
        button->setAutoDefault(true); // Enter presses the button that has the focus
        // The id is captured by value from the table entry, so each button reports its own id to
        // press.
        connect(button, &QPushButton::clicked, this, [this, id = place.id] { press(id); });
        m_buttons[place.id] = button;
    }
    // Next File starts as the default button. showModel then moves the focus to whichever of Next
    // File and Return to List the model picks.
    m_buttons.at(ComparisonButton::NextFile)->setDefault(true);
}

QLabel* ComparisonDialog::label(Side side, int row) const
{
    // Left maps to index 0 and Right to index 1. row is not checked and must lie in 0 to 4.
    return m_labels[side == Side::Left ? 0 : 1][row];
}

CImageControl* ComparisonDialog::picture(Side side) const
{
    return m_pictures[side == Side::Left ? 0 : 1];
}

void ComparisonDialog::setErrorReporter(FileErrorReporter* reporter)
{
    m_errors = reporter;
}

void ComparisonDialog::showModel()
{
    const ComparisonModel& model = *m_model;
    m_header->setText(uiText(model.header()));
    m_contents->setText(uiText(model.contents()));
    for (const Side side : {Side::Left, Side::Right}) {
        const PaneTexts& texts = model.pane(side);
        const std::string* rows[5] = {&texts.name, &texts.directory, &texts.size, &texts.type,
                                      &texts.info};
        for (int row = 0; row < 5; ++row)
            label(side, row)->setText(pathToDisplay(*rows[row]));
        colour(label(side, 0), model.sameNames(), kSameName);
        colour(label(side, 1), model.sameDirectories(), kSameDirectory);
        colour(label(side, 2), model.sameSizes(), kSameSize);
        // The side's name line becomes the picture's accessible name, which tells the two picture
        // controls apart.
        picture(side)->setAccessibleName(label(side, 0)->text());
    }
    // Every button is captioned and enabled again on each redraw, because captions depend on move
    // or copy and enabled states change with every pair.
    for (const auto& [id, button] : m_buttons) {
        button->setText(uiText(model.caption(id)));
        button->setEnabled(model.enabled(id));
    }
    // focus only ever returns NextFile or ReturnToList, and build creates both, so at finds them.
    m_buttons.at(model.focus())->setFocus();
}

void ComparisonDialog::press(ComparisonButton id)
{
    {
        BusyCursor busy;
        m_model->press(id);
    }
    // Whichever button closed the model, the dialog ends as Accepted. The outcome itself stays
    // readable through model().
    if (m_model->closed()) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    showModel();
}

// Because this goes through press, the dialog closes only when the model does. ReturnToList is
// always enabled, so Escape always closes it.
void ComparisonDialog::reject()
{
    // Escape and the close box are "Return to File List".
    press(ComparisonButton::ReturnToList);
}
