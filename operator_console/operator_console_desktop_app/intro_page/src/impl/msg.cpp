/*
 * Supplies the wording of the intro pages in six languages. Each function holds its translations
 * in a static table, built on the first call and kept until the program ends, and asks that table
 * for a text on each call. Functions with nothing to fill in return a const reference; those with
 * a %1 or %2 marker fill it through QString::arg and return a new string by value. The short
 * lower-case texts near the end read as reasons for request_to_server_failed(). The functions can
 * be called in any order.
 */
#include "intro_page/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace intro_page_impl {

// Returns rich text: the link is an HTML anchor, so the widget that shows it must render HTML, or
// the reader sees the tag itself. The address goes in with no HTML escaping, inside single quotes,
// so the caller must pass one without an apostrophe, which would end the attribute early.
QString Msg::live_support_chat_is_cost_effective_tool(const QString& homePageUrl)
{
    // A local static is initialised once, on the first call, and C++ guarantees this even when
    // several threads arrive together. QStringLiteral lays out the characters at compile time, so
    // no text is converted at run time.
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "Talvora Live Chat is the cost effective tool that empowers your customer support team and helps to boost sales and "
                "website credibility. Your website visitors can easily contact your support team with a click of a mouse and get live "
                "assistance through the Talvora Live Chat system. <a href='%1'>Learn more...</a>") },
        { Tr::Russian,
            QStringLiteral(
                "Talvora Live Chat — экономичный инструмент, который усиливает вашу службу поддержки, помогает увеличить продажи и "
                "доверие к вашему сайту. Посетители сайта одним щелчком мыши связываются с вашей службой поддержки и получают "
                "живую помощь через систему Talvora Live Chat. <a href='%1'>Подробнее...</a>") },
        { Tr::Chinese,
            QStringLiteral(
                "Talvora Live Chat 是一款经济高效的工具，它增强您的客户支持团队，帮助提升销售额和网站可信度。网站访客只需点击鼠标即可联系"
                "您的支持团队，并通过 Talvora Live Chat 系统获得实时帮助。<a href='%1'>了解更多...</a>") },
        { Tr::German,
            QStringLiteral(
                "Talvora Live Chat ist das kostengünstige Werkzeug, das Ihr Support-Team stärkt und Umsatz und Glaubwürdigkeit Ihrer "
                "Website steigert. Die Besucher Ihrer Website erreichen Ihr Support-Team mit einem Mausklick und erhalten über das "
                "Talvora Live Chat-System direkte Hilfe. <a href='%1'>Mehr erfahren...</a>") },
        { Tr::French,
            QStringLiteral(
                "Talvora Live Chat est l'outil économique qui renforce votre équipe d'assistance et aide à augmenter les ventes et la "
                "crédibilité de votre site. Les visiteurs de votre site contactent votre équipe d'un clic de souris et obtiennent "
                "une aide en direct grâce au système Talvora Live Chat. <a href='%1'>En savoir plus...</a>") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Talvora Live Chat là công cụ tiết kiệm chi phí giúp đội ngũ hỗ trợ khách hàng của bạn mạnh hơn, tăng doanh số và uy tín "
                "của trang web. Khách truy cập trang web có thể liên hệ đội hỗ trợ của bạn chỉ bằng một cú nhấp chuột và nhận trợ "
                "giúp trực tiếp qua hệ thống Talvora Live Chat. <a href='%1'>Tìm hiểu thêm...</a>") },
    };
    // arg() puts the address in place of %1 in a new string; the table is const and keeps its
    // marker for the next call. A translation without %1 would come out without the address, and
    // Qt would print a warning.
    return m.text().arg(homePageUrl);
}

// The text names the login button by its label, in quotes in some languages, such as «Войти» or
// „Anmelden“. The label is spelled out here by hand, so when the button is renamed in a language,
// this text must change with it.
const QString& Msg::if_you_are_registered_user()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you are already registered, just click Login button and enter your operator login credentials to become Online "
                "and start accepting calls from your website visitors.") },
        { Tr::Russian,
            QStringLiteral(
                "Если вы уже зарегистрированы, нажмите кнопку «Войти» и введите учётные данные оператора, чтобы перейти в сеть и "
                "начать принимать вызовы посетителей вашего сайта.") },
        { Tr::Chinese, QStringLiteral("如果您已经注册，只需点击“登录”按钮并输入您的客服登录凭据，即可上线并开始接受网站访客的呼叫。") },
        { Tr::German,
            QStringLiteral(
                "Wenn Sie bereits registriert sind, klicken Sie auf „Anmelden“ und geben Sie Ihre Operator-Zugangsdaten ein, um online "
                "zu gehen und Anfragen Ihrer Website-Besucher anzunehmen.") },
        { Tr::French,
            QStringLiteral("Si vous êtes déjà inscrit, cliquez sur le bouton « Se connecter » et saisissez vos identifiants d'opérateur "
                           "pour passer en "
                           "ligne et commencer à accepter les appels des visiteurs de votre site.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Nếu bạn đã đăng ký, chỉ cần nhấn nút Đăng nhập và nhập thông tin đăng nhập của nhân viên để trực tuyến và bắt đầu nhận "
                "cuộc gọi từ khách truy cập trang web.") },
    };
    // Returning a reference needs the static table: a reference into a table on the stack would
    // dangle as soon as the function returned.
    return m.text();
}

// Has the same message as app_store_if_you_dont_have_account_yet(), but with the sign-up offer as
// a link. The trial length of 10 days is written out in both functions in all six languages, so a
// change to it touches twelve strings.
QString Msg::if_you_dont_have_account_yet(const QString& signUpPageUrl)
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you don't have an account yet, you are welcome to <a href='%1'>signup for a free 10-day trial</a> and start using "
                "the Talvora Live Chat service.") },
        { Tr::Russian,
            QStringLiteral(
                "Если у вас ещё нет учётной записи, <a href='%1'>зарегистрируйтесь для бесплатного 10-дневного пробного периода</a> "
                "и начните пользоваться сервисом Talvora Live Chat.") },
        { Tr::Chinese, QStringLiteral("如果您还没有账户，欢迎<a href='%1'>注册 10 天免费试用</a>，开始使用 Talvora Live Chat 服务。") },
        { Tr::German,
            QStringLiteral(
                "Wenn Sie noch kein Konto haben, <a href='%1'>registrieren Sie sich für eine kostenlose 10-Tage-Testversion</a> und "
                "nutzen Sie den Talvora Live Chat-Dienst.") },
        { Tr::French,
            QStringLiteral(
                "Si vous n'avez pas encore de compte, <a href='%1'>inscrivez-vous pour un essai gratuit de 10 jours</a> et commencez "
                "à utiliser le service Talvora Live Chat.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Nếu bạn chưa có tài khoản, mời bạn <a href='%1'>đăng ký dùng thử miễn phí 10 ngày</a> và bắt đầu sử dụng dịch vụ "
                "Talvora Live Chat.") },
    };
    // An address with percent escapes, such as %20, comes through unchanged, because the inserted
    // text is not scanned again. That holds until another arg() is called on the result, so
    // callers should not chain one.
    return m.text().arg(signUpPageUrl);
}

// Carries no anchor and so no marker, which lets it return the stored text by reference instead of
// building a new string. The reader is told of the trial but is given no address to go to.
const QString& Msg::app_store_if_you_dont_have_account_yet()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you don't have an account yet, you are welcome to signup for a free 10-day trial and start using the Talvora Live "
                "Chat service.") },
        { Tr::Russian,
            QStringLiteral("Если у вас ещё нет учётной записи, зарегистрируйтесь для бесплатного 10-дневного пробного периода и начните "
                           "пользоваться сервисом Talvora Live Chat.") },
        { Tr::Chinese, QStringLiteral("如果您还没有账户，欢迎注册 10 天免费试用，开始使用 Talvora Live Chat 服务。") },
        { Tr::German,
            QStringLiteral(
                "Wenn Sie noch kein Konto haben, registrieren Sie sich für eine kostenlose 10-Tage-Testversion und nutzen Sie den "
                "Talvora Live Chat-Dienst.") },
        { Tr::French,
            QStringLiteral(
                "Si vous n'avez pas encore de compte, inscrivez-vous pour un essai gratuit de 10 jours et commencez à utiliser le "
                "service Talvora Live Chat.") },
        { Tr::Vietnamese,
            QStringLiteral("Nếu bạn chưa có tài khoản, mời bạn đăng ký dùng thử miễn phí 10 ngày và bắt đầu sử dụng dịch vụ Talvora Live "
                           "Chat.") },
    };
    return m.text();
}

const QString& Msg::you_are_away()
{
    // Each table in this file lists the same six languages in the same order, English first, so a
    // language left out of one shows up when two are compared. A seventh language means a new
    // entry in each of them.
    static const Tr m {
        { Tr::English, QStringLiteral("You are away") },
        { Tr::Russian, QStringLiteral("Вы отошли") },
        { Tr::Chinese, QStringLiteral("您处于离开状态") },
        { Tr::German, QStringLiteral("Sie sind abwesend") },
        { Tr::French, QStringLiteral("Vous êtes absent") },
        { Tr::Vietnamese, QStringLiteral("Bạn đang vắng mặt") },
    };
    return m.text();
}

const QString& Msg::cannot_connect_to_server()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot connect to the Talvora Chat Server") },
        { Tr::Russian, QStringLiteral("Не удаётся подключиться к чат-серверу Talvora") },
        { Tr::Chinese, QStringLiteral("无法连接到 Talvora 聊天服务器") },
        { Tr::German, QStringLiteral("Keine Verbindung zum Talvora-Chatserver möglich") },
        { Tr::French, QStringLiteral("Impossible de se connecter au serveur de chat Talvora") },
        { Tr::Vietnamese, QStringLiteral("Không thể kết nối tới máy chủ chat Talvora") },
    };
    return m.text();
}

// Ends in a colon in each language, full-width in Chinese and with a space before it in French, so
// it needs the steps right after it. The texts from ensure_your_internet_connection_is_working()
// to if_cannot_connect_submit_error_report() read as such steps.
const QString& Msg::to_resolve_connection_problem_try_following()
{
    static const Tr m {
        { Tr::English, QStringLiteral("To resolve the connection problem, try the following:") },
        { Tr::Russian, QStringLiteral("Чтобы устранить проблему с подключением, попробуйте следующее:") },
        { Tr::Chinese, QStringLiteral("要解决连接问题，请尝试以下方法：") },
        { Tr::German, QStringLiteral("Um das Verbindungsproblem zu beheben, versuchen Sie Folgendes:") },
        { Tr::French, QStringLiteral("Pour résoudre le problème de connexion, essayez ce qui suit :") },
        { Tr::Vietnamese, QStringLiteral("Để khắc phục sự cố kết nối, hãy thử các bước sau:") },
    };
    return m.text();
}

// Covers two causes in one step: no Internet at all, and a wrong clock. The second matters because
// a TLS certificate is valid only between two dates and is checked against the local clock: on a
// computer set back before the first date, a good certificate counts as not yet valid and the
// connection fails, while the network itself works.
const QString& Msg::ensure_your_internet_connection_is_working()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral("Make sure that your Internet connection works: web pages open in your browser. Check also that the date, time "
                           "and time zone of this computer are right: with a wrong clock, secure connections fail.") },
        { Tr::Russian,
            QStringLiteral("Убедитесь, что подключение к Интернету работает: веб-страницы открываются в браузере. Проверьте также, что "
                           "дата, время и часовой пояс этого компьютера указаны верно: при неверных часах защищённые соединения не "
                           "устанавливаются.") },
        { Tr::Chinese,
            QStringLiteral(
                "请确认互联网连接正常：浏览器能够打开网页。另请检查本计算机的日期、时间和时区是否正确：时钟错误会导致安全连接失败。") },
        { Tr::German,
            QStringLiteral("Stellen Sie sicher, dass Ihre Internetverbindung funktioniert: Webseiten lassen sich im Browser öffnen. Prüfen "
                           "Sie auch Datum, Uhrzeit und Zeitzone dieses Computers: Mit einer falschen Uhr schlagen sichere Verbindungen "
                           "fehl.") },
        { Tr::French,
            QStringLiteral("Vérifiez que votre connexion Internet fonctionne : les pages web s'ouvrent dans votre navigateur. Vérifiez "
                           "aussi la date, l'heure et le fuseau horaire de cet ordinateur : avec une horloge fausse, les connexions "
                           "sécurisées échouent.") },
        { Tr::Vietnamese,
            QStringLiteral("Hãy chắc chắn rằng kết nối Internet đang hoạt động: trình duyệt mở được các trang web. Hãy kiểm tra cả ngày, "
                           "giờ và múi giờ của máy tính này: nếu đồng hồ sai, các kết nối bảo mật sẽ thất bại.") },
    };
    return m.text();
}

// Takes no address, unlike the functions that get a page address from the caller: the link target
// is a fixed string in the code. The function still returns by value, since arg() makes a new
// string.
QString Msg::check_for_new_version()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral("Check for <a href='%1'>Operator Console Updates</a>. New version of the Operator Console with fixed connection "
                           "problems may be available for download with the Talvora Live Update system.") },
        { Tr::Russian,
            QStringLiteral("Проверьте <a href='%1'>обновления Operator Console</a>. Новая версия Operator Console с исправленными "
                           "проблемами подключения может быть доступна для загрузки через систему Talvora Live Update.") },
        { Tr::Chinese,
            QStringLiteral(
                "检查 <a href='%1'>Operator Console 更新</a>。修复了连接问题的 Operator Console 新版本可能已可通过 Talvora Live Update "
                "系统下载。") },
        { Tr::German,
            QStringLiteral(
                "Suchen Sie nach <a href='%1'>Updates der Operator Console</a>. Eine neue Version der Operator Console mit behobenen "
                "Verbindungsproblemen steht möglicherweise über das Talvora Live Update-System zum Download bereit.") },
        { Tr::French,
            QStringLiteral(
                "Recherchez les <a href='%1'>mises à jour d'Operator Console</a>. Une nouvelle version d'Operator Console corrigeant "
                "les problèmes de connexion est peut-être disponible via le système Talvora Live Update.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Kiểm tra <a href='%1'>bản cập nhật Operator Console</a>. Phiên bản mới của Operator Console đã sửa lỗi kết nối có "
                "thể có sẵn để tải về qua hệ thống Talvora Live Update.") },
    };
    // The target has cmd where a web address has its host, and the path alone sets it apart from
    // the link in if_you_connect_via_proxy(). Code that reacts to the click has to recognise this
    // same text, so both sides must change together.
    return m.text().arg(QStringLiteral("http://cmd/live-update"));
}

QString Msg::if_you_connect_via_proxy()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you connect to the Internet via a proxy server <a href='%1'>check the Operator Console proxy settings</a>. You may "
                "need to enter your proxy address and port, and in some cases proxy login name and password.") },
        { Tr::Russian,
            QStringLiteral("Если вы подключаетесь к Интернету через прокси-сервер, <a href='%1'>проверьте настройки прокси Operator "
                           "Console</a>. Возможно, потребуется указать адрес и порт прокси, а иногда имя пользователя и пароль прокси.") },
        { Tr::Chinese,
            QStringLiteral("如果您通过代理服务器连接互联网，请<a href='%1'>检查 Operator Console "
                           "的代理设置</a>。您可能需要输入代理地址和端口，某些情况下"
                           "还需输入代理登录名和密码。") },
        { Tr::German,
            QStringLiteral(
                "Wenn Sie über einen Proxyserver ins Internet gehen, <a href='%1'>prüfen Sie die Proxy-Einstellungen der Operator "
                "Console</a>. Möglicherweise müssen Sie Adresse und Port des Proxys und in manchen Fällen Benutzername und "
                "Passwort angeben.") },
        { Tr::French,
            QStringLiteral(
                "Si vous accédez à Internet via un serveur proxy, <a href='%1'>vérifiez les paramètres proxy d'Operator Console</a>. "
                "Vous devrez peut-être saisir l'adresse et le port du proxy, et parfois un identifiant et un mot de passe.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Nếu bạn kết nối Internet qua máy chủ proxy, hãy <a href='%1'>kiểm tra cài đặt proxy của Operator Console</a>. Bạn "
                "có thể cần nhập địa chỉ và cổng proxy, và đôi khi cả tên đăng nhập và mật khẩu proxy.") },
    };
    // The target is the same on each call, but keeping it out of the translations means that it is
    // written once instead of six times and cannot differ between languages.
    return m.text().arg(QStringLiteral("http://cmd/check-proxy-settings"));
}

// Puts the console's address in twice: %1 is the link target and %2 the text the reader sees. They
// are kept apart because the visible one gets extra invisible characters, which would spoil the
// address if they reached the link target.
QString Msg::try_browser_based_operator_console(const QString& consoleUrl)
{
    static const Tr m {
        { Tr::English,
            QStringLiteral("Try connecting to the Talvora server with the browser-based operator console: <a href='%1'>%2</a>. "
                           "If it connects in your browser but this console does not, compare the browser's proxy settings with this "
                           "console's, and check whether a firewall keeps this console from reaching the Internet.") },
        { Tr::Russian,
            QStringLiteral("Попробуйте подключиться к серверу Talvora через браузерную консоль оператора: <a href='%1'>%2</a>. "
                           "Если в браузере она подключается, а эта консоль нет, сравните настройки прокси браузера и этой консоли и "
                           "проверьте, не закрывает ли брандмауэр этой консоли доступ в Интернет.") },
        { Tr::Chinese,
            QStringLiteral(
                "请尝试使用基于浏览器的客服控制台连接 Talvora 服务器：<a href='%1'>%2</a>。"
                "如果浏览器中能够连接而本控制台不能，请比较浏览器与本控制台的代理设置，并检查防火墙是否阻止了本控制台访问互联网。") },
        { Tr::German,
            QStringLiteral("Versuchen Sie, sich über die browserbasierte Operator-Konsole mit dem Talvora-Server zu verbinden: "
                           "<a href='%1'>%2</a>. Wenn sie sich im Browser verbindet, diese Konsole aber nicht, vergleichen "
                           "Sie die Proxy-Einstellungen des Browsers mit denen dieser Konsole und prüfen Sie, ob eine Firewall dieser "
                           "Konsole den Internetzugang verwehrt.") },
        { Tr::French,
            QStringLiteral("Essayez de vous connecter au serveur Talvora avec la console opérateur dans le navigateur : "
                           "<a href='%1'>%2</a>. Si elle se connecte dans le navigateur mais pas cette console, comparez les "
                           "paramètres proxy du navigateur et de cette console, et vérifiez qu'un pare-feu n'empêche pas cette console "
                           "d'accéder à Internet.") },
        { Tr::Vietnamese,
            QStringLiteral("Hãy thử kết nối tới máy chủ Talvora bằng bảng điều khiển nhân viên trên trình duyệt: "
                           "<a href='%1'>%2</a>. Nếu trên trình duyệt kết nối được mà bảng điều khiển này thì không, hãy so "
                           "sánh cài đặt proxy của trình duyệt với của bảng điều khiển này, và kiểm tra xem tường lửa có chặn bảng điều "
                           "khiển này truy cập Internet không.") },
    };
    // The address stays on one line: broken after "https://" it reads as two.
    // (The rich text keeps no-wrap to whole paragraphs.)
    QString unbroken = consoleUrl;
    // U+2060 is the word joiner, which has no width and forbids a line break beside it. It goes
    // after each slash and hyphen, where a line could otherwise break: a-b/c, five characters,
    // becomes seven. replace() works in place and returns the string, hence the chain; the order
    // does not matter, as neither replacement adds the other's character. Since unbroken is a
    // copy, consoleUrl keeps its plain form.
    unbroken.replace(QLatin1Char('/'), QStringLiteral("/\u2060")).replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
    // Both values go into one arg() call, which fills %1 and %2 in a single pass. With two chained
    // calls the second would also search the address already put in: in one with the escape %2F,
    // the %2 would be taken for the marker and replaced. Text copied from the screen carries the
    // joiners; the link target does not.
    return m.text().arg(consoleUrl, unbroken);
}

// Speaks only of firewalls, on this computer or in the network, and not of antivirus programs,
// whatever the name says. Readers who may not change the rules are sent to their network
// administrator.
const QString& Msg::if_you_are_using_firewall_or_antivirus()
{
    // Neighbouring literals are joined with nothing between them, so a space at a join must stand
    // inside one of the pieces. In the Chinese text the first piece ends in "Operator Console "
    // for this reason; without that last space the name would run into the next word.
    static const Tr m {
        { Tr::English,
            QStringLiteral("If a firewall runs on this computer or in your network, make sure that it lets the Operator Console connect to "
                           "the Internet. Ask your network administrator if you cannot change its rules yourself.") },
        { Tr::Russian,
            QStringLiteral("Если на этом компьютере или в вашей сети работает брандмауэр, убедитесь, что он разрешает Operator Console "
                           "подключаться к Интернету. Если вы не можете сами изменить его правила, обратитесь к администратору сети.") },
        { Tr::Chinese,
            QStringLiteral("如果本计算机或您的网络中运行着防火墙，请确认它允许 Operator Console "
                           "连接互联网。如果您无法自行更改其规则，请联系网络管理员。") },
        { Tr::German,
            QStringLiteral("Wenn auf diesem Computer oder in Ihrem Netzwerk eine Firewall läuft, stellen Sie sicher, dass sie der Operator "
                           "Console die Verbindung ins Internet erlaubt. Wenn Sie ihre Regeln nicht selbst ändern können, wenden Sie sich "
                           "an Ihren Netzwerkadministrator.") },
        { Tr::French,
            QStringLiteral("Si un pare-feu fonctionne sur cet ordinateur ou dans votre réseau, vérifiez qu'il autorise Operator Console à "
                           "se connecter à Internet. Si vous ne pouvez pas modifier ses règles vous-même, adressez-vous à votre "
                           "administrateur réseau.") },
        { Tr::Vietnamese,
            QStringLiteral("Nếu máy tính này hoặc mạng của bạn có tường lửa, hãy chắc chắn rằng nó cho phép Operator Console kết nối "
                           "Internet. Nếu bạn không tự thay đổi được quy tắc của nó, hãy hỏi quản trị viên mạng.") },
    };
    return m.text();
}

// The last resort after the other steps. The text makes promises about the program: the user can
// look through the information and add comments before it is sent. If the way a report is sent
// changes, these sentences must change in all six languages.
const QString& Msg::if_cannot_connect_submit_error_report()
{
    // The English text has a piece with nothing but "to " in it. It belongs to the sentence,
    // between "attempts " and the name of the customer service; dropping it or its space would
    // damage the wording.
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you still cannot connect to the chat server, please send an error report with the details of the connection attempts "
                "to "
                "Talvora customer service. You will be able to review the information and add your comments before submitting. Our "
                "engineers will analyze this information and fix the problem. Please contact us in our support chat after you send "
                "the error report.") },
        { Tr::Russian,
            QStringLiteral(
                "Если подключиться к чат-серверу по-прежнему не удаётся, отправьте в службу поддержки Talvora отчёт об ошибке с "
                "подробностями попыток подключения. Перед отправкой вы сможете просмотреть сведения и добавить комментарии. Наши "
                "инженеры изучат их и устранят проблему. После отправки отчёта свяжитесь с нами в чате поддержки.") },
        { Tr::Chinese,
            QStringLiteral("如果仍然无法连接到聊天服务器，请向 Talvora "
                           "客户服务提交包含连接尝试详情的错误报告。提交前您可以查看这些信息并添加备注。我们的工程师"
                           "将分析这些信息并解决问题。发送错误报告后，请在支持聊天中联系我们。") },
        { Tr::German,
            QStringLiteral(
                "Wenn Sie weiterhin keine Verbindung zum Chatserver herstellen können, senden Sie bitte einen Fehlerbericht mit den "
                "Details der Verbindungsversuche an den Talvora-Kundendienst. Sie können die Angaben vor dem Senden prüfen und "
                "kommentieren. Unsere Techniker werten sie aus und beheben das Problem. Bitte melden Sie sich nach dem Senden in "
                "unserem Support-Chat.") },
        { Tr::French,
            QStringLiteral(
                "Si vous ne parvenez toujours pas à vous connecter au serveur de chat, envoyez un rapport d'erreur avec le détail des "
                "tentatives de connexion au service client Talvora. Vous pourrez relire les informations et ajouter vos commentaires "
                "avant l'envoi. Nos ingénieurs les analyseront et corrigeront le problème. Contactez-nous ensuite dans notre chat "
                "d'assistance.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Nếu bạn vẫn không thể kết nối tới máy chủ chat, vui lòng gửi báo cáo lỗi kèm chi tiết các lần thử kết nối tới bộ phận "
                "chăm sóc khách hàng của Talvora. Bạn có thể xem lại thông tin và thêm ghi chú trước khi gửi. Kỹ sư của chúng tôi sẽ "
                "phân tích và khắc phục sự cố. Vui lòng liên hệ với chúng tôi qua chat hỗ trợ sau khi gửi báo cáo lỗi.") },
    };
    return m.text();
}

// Builds one full sentence from two parts. The reason should be a fragment that starts in lower
// case and has no full stop, because the template adds the stop: server S and
// the_server_refused_the_connection() give "Request to S failed: the server refused the
// connection." The reason arrives as a finished string, looked up in its own table before this
// call, and is not translated here.
QString Msg::request_to_server_failed(const QString& server, const QString& reason)
{
    static const Tr m {
        { Tr::English, QStringLiteral("Request to %1 failed: %2.") },
        { Tr::Russian, QStringLiteral("Запрос к %1 не выполнен: %2.") },
        { Tr::Chinese, QStringLiteral("对 %1 的请求失败：%2。") },
        { Tr::German, QStringLiteral("Anfrage an %1 fehlgeschlagen: %2.") },
        { Tr::French, QStringLiteral("La requête vers %1 a échoué : %2.") },
        { Tr::Vietnamese, QStringLiteral("Yêu cầu tới %1 không thành công: %2.") },
    };
    // The two-value form of arg() does not look into what it has just put in, so a percent
    // sequence in the server name or in the reason stays as it is. An empty reason would leave
    // "Request to S failed: ." behind.
    return m.text().arg(server, reason);
}

// Refused means that something did answer: the attempt was turned down at once or later, but not
// left open. That sets it apart from the_server_did_not_answer_in_time(), where the wait simply
// ran out.
const QString& Msg::the_server_refused_the_connection()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the server refused the connection") },
        { Tr::Russian, QStringLiteral("сервер отклонил подключение") },
        { Tr::Chinese, QStringLiteral("服务器拒绝了连接") },
        { Tr::German, QStringLiteral("der Server hat die Verbindung abgelehnt") },
        { Tr::French, QStringLiteral("le serveur a refusé la connexion") },
        { Tr::Vietnamese, QStringLiteral("máy chủ đã từ chối kết nối") },
    };
    return m.text();
}

// Differs from a refusal: here a connection had existed and the other side ended it.
const QString& Msg::the_server_closed_the_connection()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the server closed the connection") },
        { Tr::Russian, QStringLiteral("сервер закрыл подключение") },
        { Tr::Chinese, QStringLiteral("服务器关闭了连接") },
        { Tr::German, QStringLiteral("der Server hat die Verbindung geschlossen") },
        { Tr::French, QStringLiteral("le serveur a fermé la connexion") },
        { Tr::Vietnamese, QStringLiteral("máy chủ đã đóng kết nối") },
    };
    return m.text();
}

// Says that the server's name led to no address. The lookup comes before any connection attempt,
// so neither a refusal nor a timeout by the server is possible at that point.
const QString& Msg::the_server_address_was_not_found()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the server's address was not found") },
        { Tr::Russian, QStringLiteral("адрес сервера не найден") },
        { Tr::Chinese, QStringLiteral("找不到服务器的地址") },
        { Tr::German, QStringLiteral("die Adresse des Servers wurde nicht gefunden") },
        { Tr::French, QStringLiteral("l'adresse du serveur est introuvable") },
        { Tr::Vietnamese, QStringLiteral("không tìm thấy địa chỉ của máy chủ") },
    };
    return m.text();
}

// Tells of silence only: a slow server, lost packets or a firewall that drops traffic without a
// reply look the same from this side, so the text names no culprit.
const QString& Msg::the_server_did_not_answer_in_time()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the server did not answer in time") },
        { Tr::Russian, QStringLiteral("сервер не ответил вовремя") },
        { Tr::Chinese, QStringLiteral("服务器未及时响应") },
        { Tr::German, QStringLiteral("der Server hat nicht rechtzeitig geantwortet") },
        { Tr::French, QStringLiteral("le serveur n'a pas répondu à temps") },
        { Tr::Vietnamese, QStringLiteral("máy chủ không phản hồi kịp thời") },
    };
    return m.text();
}

const QString& Msg::the_request_was_cancelled()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the request was cancelled") },
        { Tr::Russian, QStringLiteral("запрос отменён") },
        { Tr::Chinese, QStringLiteral("请求已取消") },
        { Tr::German, QStringLiteral("die Anfrage wurde abgebrochen") },
        { Tr::French, QStringLiteral("la requête a été annulée") },
        { Tr::Vietnamese, QStringLiteral("yêu cầu đã bị hủy") },
    };
    return m.text();
}

// The wrong clock described in ensure_your_internet_connection_is_working() is one known cause of
// such a failure, since certificates are checked against it. The text itself does not say what
// went wrong in the handshake.
const QString& Msg::no_secure_connection_could_be_made()
{
    static const Tr m {
        { Tr::English, QStringLiteral("no secure connection could be made") },
        { Tr::Russian, QStringLiteral("не удалось установить защищённое подключение") },
        { Tr::Chinese, QStringLiteral("无法建立安全连接") },
        { Tr::German, QStringLiteral("es konnte keine sichere Verbindung hergestellt werden") },
        { Tr::French, QStringLiteral("aucune connexion sécurisée n'a pu être établie") },
        { Tr::Vietnamese, QStringLiteral("không thể tạo kết nối bảo mật") },
    };
    return m.text();
}

// Here the failure lies before the chat server: a connection through a proxy goes to the proxy
// first, so the server named in request_to_server_failed() may be working well. The address and
// port mentioned in if_you_connect_via_proxy() are what the user can check.
const QString& Msg::the_proxy_server_could_not_be_reached()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the proxy server could not be reached") },
        { Tr::Russian, QStringLiteral("прокси-сервер недоступен") },
        { Tr::Chinese, QStringLiteral("无法连接到代理服务器") },
        { Tr::German, QStringLiteral("der Proxyserver ist nicht erreichbar") },
        { Tr::French, QStringLiteral("le serveur proxy est injoignable") },
        { Tr::Vietnamese, QStringLiteral("không thể kết nối tới máy chủ proxy") },
    };
    return m.text();
}

// The word "valid" covers two cases at once: no login was given, or the one given was rejected. In
// both the user has to look at the proxy's login name and password.
const QString& Msg::the_proxy_server_asks_for_a_valid_login()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the proxy server asks for a valid login") },
        { Tr::Russian, QStringLiteral("прокси-сервер требует верные данные для входа") },
        { Tr::Chinese, QStringLiteral("代理服务器要求有效的登录信息") },
        { Tr::German, QStringLiteral("der Proxyserver verlangt eine gültige Anmeldung") },
        { Tr::French, QStringLiteral("le serveur proxy demande un identifiant valide") },
        { Tr::Vietnamese, QStringLiteral("máy chủ proxy yêu cầu thông tin đăng nhập hợp lệ") },
    };
    return m.text();
}

const QString& Msg::the_network_is_not_available()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the network is not available") },
        { Tr::Russian, QStringLiteral("сеть недоступна") },
        { Tr::Chinese, QStringLiteral("网络不可用") },
        { Tr::German, QStringLiteral("das Netzwerk ist nicht verfügbar") },
        { Tr::French, QStringLiteral("le réseau n'est pas disponible") },
        { Tr::Vietnamese, QStringLiteral("mạng không khả dụng") },
    };
    return m.text();
}

// Here the server was reached and did reply, so the user's own connection works. The number is put
// in without an explanation: 503 gives "the server answered with error 503".
QString Msg::the_server_answered_with_error(int httpStatus)
{
    static const Tr m {
        { Tr::English, QStringLiteral("the server answered with error %1") },
        { Tr::Russian, QStringLiteral("сервер ответил ошибкой %1") },
        { Tr::Chinese, QStringLiteral("服务器返回了错误 %1") },
        { Tr::German, QStringLiteral("der Server hat mit Fehler %1 geantwortet") },
        { Tr::French, QStringLiteral("le serveur a répondu par l'erreur %1") },
        { Tr::Vietnamese, QStringLiteral("máy chủ trả về lỗi %1") },
    };
    // This form of arg() writes the integer in decimal, without separators for thousands, as the
    // marker is %1 and not %L1. The value is not checked, so 0 would read "error 0".
    return m.text().arg(httpStatus);
}

// Wraps a text from the caller in brackets, untranslated, so the words around it are in the chosen
// language even if the details are not. The brackets stand in the template, full-width in Chinese,
// so details should come without their own: "timeout" gives "the connection failed (timeout)".
QString Msg::the_connection_failed(const QString& details)
{
    static const Tr m {
        { Tr::English, QStringLiteral("the connection failed (%1)") },
        { Tr::Russian, QStringLiteral("подключение не удалось (%1)") },
        { Tr::Chinese, QStringLiteral("连接失败（%1）") },
        { Tr::German, QStringLiteral("die Verbindung ist fehlgeschlagen (%1)") },
        { Tr::French, QStringLiteral("la connexion a échoué (%1)") },
        { Tr::Vietnamese, QStringLiteral("kết nối không thành công (%1)") },
    };
    // Empty details leave a bare pair of brackets, "the connection failed ()". A percent sequence
    // in the details survives this call, and also a later one in request_to_server_failed(),
    // because neither scans the text it inserts.
    return m.text().arg(details);
}

} // namespace intro_page_impl
