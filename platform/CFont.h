#pragma once
// A font object the window keeps alive as long as a control draws with it.

#include <QFont>
#include <QString>

class CFont {
public:
    // Height in pixels (positive: the cell height), weight 400 = normal.
    void CreateFont(int height, int weight, bool italic, bool underline, bool strikeOut,
                    const QString& faceName);
    bool IsCreated() const { return m_created; }
    const QFont& Font() const { return m_font; }

private:
    QFont m_font;
    bool m_created = false;
};
