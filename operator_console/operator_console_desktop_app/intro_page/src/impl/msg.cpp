#include "intro_page/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace intro_page_impl {

QString Msg::live_support_chat_is_cost_effective_tool(const QString& homePageUrl)
{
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
    return m.text().arg(homePageUrl);
}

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
    return m.text();
}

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
    return m.text().arg(signUpPageUrl);
}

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

const QString& Msg::to_resolve_connection_problem_try_following()
{
    static const Tr m {
        { Tr::English, QStringLiteral("To resolve connection problem try following:") },
        { Tr::Russian, QStringLiteral("Чтобы устранить проблему с подключением, попробуйте следующее:") },
        { Tr::Chinese, QStringLiteral("要解决连接问题，请尝试以下方法：") },
        { Tr::German, QStringLiteral("Um das Verbindungsproblem zu beheben, versuchen Sie Folgendes:") },
        { Tr::French, QStringLiteral("Pour résoudre le problème de connexion, essayez ce qui suit :") },
        { Tr::Vietnamese, QStringLiteral("Để khắc phục sự cố kết nối, hãy thử các bước sau:") },
    };
    return m.text();
}

const QString& Msg::ensure_your_internet_connection_is_working()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "Ensure that your Internet connection is working, i.e. you can browse web pages online using a browser such as Chrome, "
                "Firefox, Edge or Safari.") },
        { Tr::Russian,
            QStringLiteral("Убедитесь, что подключение к Интернету работает, т. е. вы можете открывать веб-страницы в браузере, например "
                           "Chrome, Firefox, Edge или Safari.") },
        { Tr::Chinese, QStringLiteral("确保您的互联网连接正常，即可以使用 Chrome、Firefox、Edge 或 Safari 等浏览器在线浏览网页。") },
        { Tr::German,
            QStringLiteral("Stellen Sie sicher, dass Ihre Internetverbindung funktioniert, d. h. Sie können Webseiten in einem Browser wie "
                           "Chrome, Firefox, Edge oder Safari aufrufen.") },
        { Tr::French,
            QStringLiteral(
                "Vérifiez que votre connexion Internet fonctionne, c.-à-d. que vous pouvez consulter des pages web avec un navigateur "
                "comme Chrome, Firefox, Edge ou Safari.") },
        { Tr::Vietnamese,
            QStringLiteral("Hãy chắc chắn rằng kết nối Internet của bạn đang hoạt động, tức là bạn có thể duyệt web bằng trình duyệt như "
                           "Chrome, Firefox, Edge hoặc Safari.") },
    };
    return m.text();
}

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
    return m.text().arg(QStringLiteral("http://cmd/check-proxy-settings"));
}

QString Msg::try_browser_based_operator_console(const QString& consoleUrl)
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "Try connecting to the Talvora server using browser-based operator console: <a href='%1'>%1</a>. For Windows users it is "
                "important to perform this test in your default system browser, since both default browser and Operator Console for "
                "Windows may use system-wide proxy settings. If you are able to connect with browser-based operator console, but not "
                "with operator console for Windows, that could mean that some antivirus software or firewall is blocking your "
                "Windows operator console from accessing the Internet.") },
        { Tr::Russian,
            QStringLiteral(
                "Попробуйте подключиться к серверу Talvora через браузерную консоль оператора: <a href='%1'>%1</a>. Пользователям "
                "Windows важно выполнить эту проверку в системном браузере по умолчанию, так как и он, и Operator Console для Windows "
                "могут использовать общесистемные настройки прокси. Если браузерная консоль подключается, а консоль для Windows нет, "
                "возможно, антивирус или брандмауэр блокирует ей доступ в Интернет.") },
        { Tr::Chinese,
            QStringLiteral("请尝试使用基于浏览器的客服控制台连接 Talvora 服务器：<a href='%1'>%1</a>。Windows "
                           "用户务必在系统默认浏览器中进行此测试，因为默认"
                           "浏览器和 Windows 版 Operator Console 都可能使用系统级代理设置。如果基于浏览器的控制台能够连接，而 Windows "
                           "版控制台不能，可能是"
                           "某些杀毒软件或防火墙阻止了 Windows 版控制台访问互联网。") },
        { Tr::German,
            QStringLiteral(
                "Versuchen Sie, sich über die browserbasierte Operator-Konsole mit dem Talvora-Server zu verbinden: <a href='%1'>%1</a>. "
                "Unter Windows sollten Sie diesen Test im Standardbrowser des Systems durchführen, da sowohl der Standardbrowser als "
                "auch die Operator Console für Windows systemweite Proxy-Einstellungen verwenden können. Wenn die browserbasierte "
                "Konsole eine Verbindung herstellt, die Konsole für Windows aber nicht, blockiert möglicherweise eine Antivirensoftware "
                "oder Firewall deren Internetzugang.") },
        { Tr::French,
            QStringLiteral(
                "Essayez de vous connecter au serveur Talvora avec la console opérateur dans le navigateur : <a href='%1'>%1</a>. Sous "
                "Windows, faites ce test dans le navigateur par défaut du système, car le navigateur par défaut et Operator Console pour "
                "Windows peuvent utiliser les paramètres proxy du système. Si la console dans le navigateur se connecte mais pas celle "
                "pour Windows, un antivirus ou un pare-feu bloque peut-être son accès à Internet.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Hãy thử kết nối tới máy chủ Talvora bằng bảng điều khiển nhân viên trên trình duyệt: <a href='%1'>%1</a>. Với người "
                "dùng Windows, cần thực hiện thử nghiệm này trong trình duyệt mặc định của hệ thống, vì cả trình duyệt mặc định và "
                "Operator Console cho Windows đều có thể dùng cài đặt proxy chung của hệ thống. Nếu bảng điều khiển trên trình duyệt "
                "kết nối được mà bản cho Windows thì không, có thể phần mềm diệt virus hoặc tường lửa đang chặn nó truy cập Internet.") },
    };
    return m.text().arg(consoleUrl);
}

const QString& Msg::if_you_are_using_firewall_or_antivirus()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you're using personal firewall or antivirus software, such as Norton Internet Security, try to disable it "
                "temporarily to make sure that it not blocking the Operator Console from accessing the Internet. You may need to "
                "explicitly &quot;allow&quot; the Operator Console, or mark it as a &quot;trusted&quot; program in your firewall or "
                "antivirus software settings. In some cases it may be required to restart your computer after you change settings in "
                "firewall or antivirus software.") },
        { Tr::Russian,
            QStringLiteral(
                "Если вы используете персональный брандмауэр или антивирус, например Norton Internet Security, временно отключите "
                "его, чтобы убедиться, что он не блокирует доступ Operator Console в Интернет. Возможно, потребуется явно "
                "&quot;разрешить&quot; Operator Console или отметить её как &quot;доверенную&quot; программу в настройках брандмауэра "
                "или антивируса. Иногда после изменения этих настроек нужно перезагрузить компьютер.") },
        { Tr::Chinese,
            QStringLiteral("如果您使用个人防火墙或杀毒软件（例如 Norton Internet Security），请尝试暂时禁用它，以确认它没有阻止 Operator "
                           "Console 访问互联网。"
                           "您可能需要在防火墙或杀毒软件设置中明确&quot;允许&quot; Operator "
                           "Console，或将其标记为&quot;受信任&quot;的程序。某些情况下，"
                           "更改防火墙或杀毒软件设置后需要重新启动计算机。") },
        { Tr::German,
            QStringLiteral(
                "Wenn Sie eine persönliche Firewall oder Antivirensoftware wie Norton Internet Security verwenden, deaktivieren Sie "
                "sie vorübergehend, um sicherzugehen, dass sie der Operator Console den Internetzugang nicht verwehrt. Eventuell müssen "
                "Sie die Operator Console ausdrücklich &quot;zulassen&quot; oder in den Einstellungen als &quot;vertrauenswürdiges&quot; "
                "Programm kennzeichnen. Manchmal ist nach einer Änderung dieser Einstellungen ein Neustart des Computers nötig.") },
        { Tr::French,
            QStringLiteral(
                "Si vous utilisez un pare-feu personnel ou un antivirus, comme Norton Internet Security, désactivez-le temporairement "
                "pour vérifier qu'il n'empêche pas Operator Console d'accéder à Internet. Vous devrez peut-être &quot;autoriser&quot; "
                "explicitement Operator Console, ou la marquer comme programme &quot;de confiance&quot; dans les paramètres du pare-feu "
                "ou de l'antivirus. Il faut parfois redémarrer l'ordinateur après avoir modifié ces paramètres.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Nếu bạn dùng tường lửa cá nhân hoặc phần mềm diệt virus, chẳng hạn Norton Internet Security, hãy thử tạm tắt nó để "
                "chắc chắn rằng nó không chặn Operator Console truy cập Internet. Bạn có thể cần &quot;cho phép&quot; Operator Console "
                "một cách rõ ràng, hoặc đánh dấu nó là chương trình &quot;tin cậy&quot; trong cài đặt tường lửa hoặc phần mềm diệt "
                "virus. Đôi khi cần khởi động lại máy tính sau khi thay đổi các cài đặt này.") },
    };
    return m.text();
}

const QString& Msg::if_cannot_connect_submit_error_report()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral(
                "If you still cannot to connect to the chat server, please submit error report with connection attempt details to the "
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

} // namespace intro_page_impl
