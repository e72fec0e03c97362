/*
 * Wraps the base style so that focus shows as a dotted frame. The focus primitive is replaced
 * outright, while a push button is drawn as usual and then framed. Other drawing passes through to
 * the base style.
 */
#include "platform/FocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class FocusFrameProxy : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            DrawDottedFrame(option->rect, option->palette, painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Fusion draws a push button's focus as the outline of the default
    // button, without the focus primitive: the frame goes on top.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Only State_HasFocus is tested, not whether the keyboard moved the focus, so a click is
        // framed too.
        if (element == CE_PushButton && (option->state & State_HasFocus))
            DrawDottedFrame(subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(2, 2, -2, -2), option->palette,
                            painter);
    }

private:
    static void DrawDottedFrame(const QRect& rect, const QPalette& palette, QPainter* painter)
    {
        // Keeps the pen, brush and hint from leaking into whatever is drawn next with this
        // painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
        // A 1-pixel outline covers one pixel more than the rectangle's size, so a width of 20 is
        // drawn as 19.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

QStyle* FocusFrameStyle()
{
    // Reads null again once the application has deleted its child, so a later call builds a new
    // style.
    static QPointer<QStyle> style;
    if (!style) {
        style = new FocusFrameProxy;
        style->setParent(qApp);
    }
    return style;
}
