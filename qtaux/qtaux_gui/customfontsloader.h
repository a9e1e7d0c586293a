#pragma once

#include <QFileInfoList>
#include <QString>

/// Registers the fonts shipped in the resources folder with the application's
/// font database, once, at the first use of Typography.
class CustomFontsLoader
{
public:
    static void loadCustomFontsFromDisk();
    static QString customFontsDir();
};

namespace qtaux_gui_impl {

// The steps of loadCustomFontsFromDisk on a given folder and file list, so a
// test can hand in its own fonts.
void loadCustomFontsFromDir(const QString& dirPath);
// Returns how many of the files were registered.
int registerFontFiles(const QFileInfoList& files);

} // namespace qtaux_gui_impl
