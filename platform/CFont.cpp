#include "platform/CFont.h"

void CFont::CreateFont(int height, int weight, bool italic, bool underline, bool strikeOut,
                       const QString& faceName)
{
    m_font = QFont(faceName);
    // The old face names do not exist here; let the font system substitute.
    m_font.setStyleHint(QFont::SansSerif);
    if (height > 0)
        m_font.setPixelSize(height);
    m_font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    m_font.setItalic(italic);
    m_font.setUnderline(underline);
    m_font.setStrikeOut(strikeOut);
    m_created = true;
}
