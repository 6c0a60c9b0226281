/*
 * Paints a label's plain text from the top left, wrapping at word boundaries and stopping tabs at
 * multiples of the font's average character width; QLabel's own painting is replaced because it
 * applies no tab positions.
 */
#include "description_label.h"

#include <QPainter>
#include <QTextOption>

#include "dialog_units.h"

DescriptionLabel::DescriptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DescriptionLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    // The indent at eight average characters, the second column at twenty, then every eight.
    const int character = DialogUnits(font()).baseX();
    // With an average character 6 pixels wide the stops fall at 48 and 120 pixels.
    option.setTabArray({8.0 * character, 20.0 * character});
    option.setTabStopDistance(8.0 * character);
    // The pen follows the label's enabled state, so a disabled description is drawn in the
    // disabled text colour.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRectF(contentsRect()), text(), option);
}
