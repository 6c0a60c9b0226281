#pragma once

#include <QLabel>

// A multi-line label for a bitmap's description: lines break at the text's line breaks and
// where a line is too long, and tabs stop every eight average characters, so the columns of
// a ship's values line up as the descriptions are written.
class DescriptionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DescriptionLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
