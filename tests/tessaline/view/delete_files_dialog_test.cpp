/*
 * Checks what DeleteFilesDialog gives for each way of closing it. Every case sets the dialog up
 * with a file name and closes it from a zero-delay timer once exec() has started its event loop.
 * It then compares pattern() with what should be deleted and checks that the dialog is hidden.
 * Closing without confirming, or confirming an emptied box, gives an empty pattern. Confirming
 * gives the box's text, and a name that is not valid UTF-8 comes back byte for byte.
 */
#include "delete_files_dialog.h"

#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Searches all of the dialog's descendants for a push button with exactly this text, returning
// null when none matches.
QPushButton* buttonOf(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(DeleteFilesDialogTest, WhatEachWayOfClosingGives)
{
    const std::string odd = "caf\xE9 \xFF.jpg"; // not valid UTF-8
    struct Case
    {
        const char* what;
        std::string name;
        std::function<void(DeleteFilesDialog&)> close;
        std::string pattern;
    };
    // Cancel, Escape, the close box and an emptied box confirmed with Delete all give an empty
    // pattern.
    const Case cases[] = {
        {"Cancel", "a.jpg",
         [](DeleteFilesDialog& d) {
             QTest::mouseClick(buttonOf(d, QStringLiteral("Cancel")), Qt::LeftButton);
         },
         ""},
        {"Escape", "a.jpg", [](DeleteFilesDialog& d) { QTest::keyClick(d.edit(), Qt::Key_Escape); },
         ""},
        {"the close box", "a.jpg", [](DeleteFilesDialog& d) { d.close(); }, ""},
        {"an emptied box", "a.jpg",
         [](DeleteFilesDialog& d) {
             d.edit()->clear();
             QTest::mouseClick(buttonOf(d, QStringLiteral("Delete")), Qt::LeftButton);
         },
         ""},
        {"a pattern typed", "a.jpg",
         [](DeleteFilesDialog& d) {
             d.edit()->setText(QStringLiteral("*.png"));
             QTest::keyClick(d.edit(), Qt::Key_Return); // Delete is the default button
         },
         "*.png"},
        {"an unchanged name that is not UTF-8", odd,
         [](DeleteFilesDialog& d) { QTest::keyClick(d.edit(), Qt::Key_Return); }, odd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFilesDialog dialog;
        dialog.setUp(c.name);
        // exec() blocks in its own event loop, so the close is queued to run inside it. The timer
        // is tied to the dialog, so it cannot fire after the dialog is gone.
        QTimer::singleShot(0, &dialog, [&] { c.close(dialog); });
        dialog.exec();
        EXPECT_EQ(dialog.pattern(), c.pattern);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
