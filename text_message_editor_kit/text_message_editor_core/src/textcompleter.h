#pragma once

#include <QObject>
#include <QString>

class QRect;
class QTextDocument;
class QWidget;

/// A word completer that can be attached to the message editor. The editor
/// tells it where the cursor stands and hands it the navigation keys while its
/// pop-up is visible; `complete` replaces the text from `startPos` to the
/// cursor by the completed text.
class TextCompleter : public QObject
{
    Q_OBJECT

public:
    explicit TextCompleter(QObject* parent);

    virtual void updateCompletion(QWidget* editor, const QRect& cursorRect, QTextDocument* document, int cursorPosition) = 0;
    virtual bool isPopupVisible() const = 0;
    virtual void acceptCurrentCompletion() = 0;
    virtual void selectNextCompletion() = 0;
    virtual void selectPreviousCompletion() = 0;
    virtual void hidePopup() = 0;

Q_SIGNALS:
    void complete(int startPos, const QString& completedText);
};
