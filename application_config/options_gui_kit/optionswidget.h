#pragma once

#include <QPointer>
#include <QWidget>

class OptionsPage;
class Profile;

namespace options_widget_impl {
class OptionsWidgetImpl;
}

/// The options of one profile: a list of page tabs on the left, the page
/// shown on the right above OK, Cancel, Revert and Apply. A subclass adds its
/// pages in its constructor; the widget loads them on the first event-loop
/// turn. Closing it from outside asks before unsaved changes are lost. It
/// deletes itself when it is done.
class OptionsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsWidget(Profile* profile, QWidget* parent = nullptr);
    ~OptionsWidget() override;

    /// Null once the profile was deleted.
    Profile* profile() const;
    /// The widget takes the page over.
    void addOptionsPage(OptionsPage* page);
    /// Selects the page of that name (its class name with namespace); an
    /// empty or unknown name changes nothing.
    void setCurrentOptionsPage(const QString& optionsPageName);

    options_widget_impl::OptionsWidgetImpl* impl() const;

    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<options_widget_impl::OptionsWidgetImpl> m_impl; // Owned through the parent chain.
};
