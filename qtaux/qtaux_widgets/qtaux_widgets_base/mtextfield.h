#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class AbstractInputValidator;
class InfoButton;
class MLabel;
class MPalette;
class MTextFieldOverlay;
class MTextFieldSupportBar;
class QTextEdit;

/// The toolkit's labelled input: a caption, an optional information button
/// and a single-line or multi-line editor. An attached validator decides
/// whether the text is acceptable; an empty required field shows an asterisk,
/// a rejected text a tinted ring and the validator's message below it, with
/// or without focus, so that every rejected field of a form says why. The
/// field makes room for its message below the editor.
class MTextField : public QWidget
{
    Q_OBJECT

public:
    enum EditorType
    {
        LineEditor = 0,
        TextEditor = 1,
    };

    /// The parent must be given: the decorations live in it.
    explicit MTextField(QWidget* parent);
    MTextField(EditorType editorType, QWidget* parent);
    ~MTextField() override;

    /// Plain text, in both editor types.
    QString text() const;
    /// Plain text, in both editor types: markup shows as written.
    void setText(const QString& text);
    void selectAll();
    /// Line editors only.
    void setEchoMode(QLineEdit::EchoMode mode);
    void setLabelText(const QString& text);
    void setInfoText(const QString& text);
    /// Owned by the field once attached; the previous one is deleted.
    void setInputValidator(AbstractInputValidator* validator);
    bool isTextValid() const;
    void copyFullTextOrSelectionToClipboard();
    virtual void createContextMenu(const QPoint& globalPos);

    void setVisible(bool visible) override;

    QWidget* editor() const { return m_editor; }
    QLineEdit* lineEdit() const;
    QTextEdit* textEdit() const;
    MLabel* label() const;
    InfoButton* infoButton() const;
    MTextFieldOverlay* overlay() const { return m_overlay; }

Q_SIGNALS:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class MTextFieldOverlay;

    /// Room kept below the editor for the message the overlay shows there.
    void setMessageRoom(int height);
    /// Takes the colours of the palette the field now belongs to, and follows its changes.
    void followPalette();
    void applyStyle();
    void layOut();
    void onEditorTextChanged();
    void updateMarkerAndMessage();
    bool isReadOnly() const;
    bool hasSelection() const;
    QString selectedText() const;

    QPointer<MLabel> m_label;
    QPointer<InfoButton> m_infoButton;
    QWidget* m_editor; // Owned through the parent chain.
    QPointer<AbstractInputValidator> m_validator;
    MTextFieldOverlay* m_overlay; // Deleted with the field.
    QPointer<MPalette> m_palette; // Not owned: the palette whose colours the editor has.
    int m_messageRoom = 0;
};

/// The field's decorations, laid over its editor in the field's parent so the
/// message can hang below the field without moving what lies under it.
class MTextFieldOverlay : public QWidget
{
public:
    MTextFieldOverlay(MTextField* field, QWidget* parent);

    void setAsteriskDrawn(bool drawn);
    bool isAsteriskDrawn() const { return m_asteriskDrawn; }
    void setSupportingText(const QString& text, const QColor& color);
    /// Invalid: no ring.
    const QColor& ringColor() const { return m_ringColor; }
    MTextFieldSupportBar* supportBar() const { return m_supportBar; }
    void adjustGeometry();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage createAsteriskImage() const;

    QPointer<MTextField> m_field;
    MTextFieldSupportBar* m_supportBar; // Owned through the parent chain.
    QColor m_ringColor;
    bool m_asteriskDrawn = false;
};

/// The message below a field; shows nothing while collapsed.
class MTextFieldSupportBar : public QWidget
{
    Q_OBJECT

public:
    explicit MTextFieldSupportBar(QWidget* parent);

    /// The message in its colour, taken as far as it must to read on the
    /// band it is drawn on (`surface`; invalid: the window).
    void setSupportingText(const QString& text, const QColor& color, const QColor& surface = QColor());
    const QString& supportingText() const { return m_text; }
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }
    void refresh();

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

Q_SIGNALS:
    void heightForWidthChanged();

private:
    QString m_text;
    QColor m_color;
    QColor m_surface;
    bool m_collapsed = true;
};
