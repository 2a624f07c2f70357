// StyledProgressBar: the self-drawn progress bar of the thumbnail and batch windows, in ten drawing styles
// with optional percentage text.
#pragma once

#include "controls/progressbar/backbuffer.h"
#include "controls/progressbar/progressmath.h"

#include <QImage>
#include <QWidget>

class PropertyBag;

class StyledProgressBar : public QWidget
{
    Q_OBJECT
    // The hosts set these by name.
    Q_PROPERTY(qint32 Max READ max WRITE setMax)
    Q_PROPERTY(qint32 Value READ value WRITE setValue)
    Q_PROPERTY(quint32 Color READ color WRITE setColor)

public:
    explicit StyledProgressBar(QWidget *parent = nullptr);

    // Setters of the properties a designer stores report them with propertyChanged: Max, Min, Scrolling,
    // Orientation, ShowText, BrushStyle and Image (Value and Color, which hosts set as the bar runs, do not).

    // The value at which the bar is full. Takes effect with the next Value; does not redraw.
    void setMax(qint32 max);
    qint32 max() const { return m_max; }
    // Added to the percentage after scaling; bounds nothing. Does not redraw.
    void setMin(qint32 min);
    qint32 min() const { return m_min; }
    // The bar fills to value x 100 / max + min percent. With max 0, or where that leaves 32 bits, the bar
    // keeps what it showed and the error comes back to the caller.
    ProgressMath::ValueError setValue(qint32 v);
    // The percentage in units of max: to the whole percent only (360 after 331 of 6000).
    qint32 value() const;
    // The value last set, while the bar still shows the percentage it gave; else value(). What a screen
    // reader is told.
    qint32 valueSet() const { return m_percentage == m_percentageSet ? m_valueSet : value(); }
    // The percentage shown: never above 100 once the bar has redrawn, negative for a negative value.
    qint32 percentage() const { return m_percentage; }
    // 0x00BBGGRR; a value with the high bit set names a system colour and is kept translated.
    void setColor(quint32 bgr);
    quint32 color() const { return m_color; }
    // Drawing style 0 to 9; any other value draws like 1.
    void setScrolling(qint32 style);
    qint32 scrolling() const { return m_style; }
    // 0 horizontal, anything else vertical; only styles 0 to 2 follow it.
    void setOrientation(qint32 orientation);
    qint32 orientation() const { return m_orientation; }
    void setShowText(bool show);
    bool showText() const { return m_showText; }
    // The hatch pattern of style 7, seen at the next redraw.
    void setBrushStyle(qint32 style);
    qint32 brushStyle() const { return m_brushStyle; }
    // The tile pattern of style 8; a null image leaves style 8 empty.
    void setImage(const QImage &image);
    QImage image() const { return m_image; }

    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // The off-screen picture the bar draws into; its size is the largest the bar has needed so far.
    const BackBuffer &backBuffer() const { return m_buffer; }

signals:
    // A property changed by its setter, under the name a designer stores it by.
    void propertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawProgressBar();
    void report(const char *name) { emit propertyChanged(QString::fromLatin1(name)); }

    BackBuffer m_buffer;
    quint32 m_color = 0;
    qint32 m_max = 100;
    qint32 m_min = 0;
    qint32 m_percentage = 0;
    qint32 m_valueSet = 0, m_percentageSet = 0;
    qint32 m_style = 0;
    qint32 m_orientation = 0;
    qint32 m_brushStyle = 0;
    bool m_showText = false;
    QImage m_image;
};
