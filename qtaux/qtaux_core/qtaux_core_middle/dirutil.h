#pragma once

#include <QString>

/// Folders: making a path and finding the development source tree.
class DirUtil
{
public:
    /// Creates the missing folders of a path whose first component already
    /// exists; "\" counts as "/". False for a path of nothing but separators.
    static bool mkpath(const QString& pathName);
    /// The folder above the executable that holds the source tree's toolkit
    /// folder (ReposToolkitPath), or an empty string outside a development tree.
    static QString reposDir();
    /// The nearest of folder and the folders above it that holds
    /// ReposToolkitPath; an empty string when none does. A non-empty limit,
    /// a folder above folder, is the highest folder looked at.
    static QString reposDirAbove(const QString& folder, const QString& limit = QString());

    static const QString ReposToolkitPath;
};
