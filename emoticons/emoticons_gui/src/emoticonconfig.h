#pragma once

#include <QObject>

/// Which artwork draws emoticons: 0 the built-in SVG image set, 1 the emoji
/// font. The console always uses the image set; there is no stored setting.
class EmoticonConfig : public QObject
{
    Q_OBJECT

public:
    static EmoticonConfig* instance();

    int emoticonsSource() const { return m_emoticonsSource; }

signals:
    void emoticonsSourceChanged();

private:
    EmoticonConfig();

    int m_emoticonsSource = 0;
};
