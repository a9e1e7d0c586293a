#pragma once

#include <QString>

namespace visitor_list_view_impl {

/// Opens a visitor's address (page, referrer, company) through the toolkit's
/// link helper, and only when it is a web address: a visitor's data may name
/// any scheme. False when nothing was opened.
bool openWebLink(const QString& text);

} // namespace visitor_list_view_impl
