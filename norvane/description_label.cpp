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
    option.setTabStopDistance(8 * DialogUnits(font()).baseX());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRectF(contentsRect()), text(), option);
}
