#pragma once

#include <QString>

// What the node commands do to a node's page files in the project folder. Every function first checks both names
// with project::refusalOf: a name that cannot name a file inside the folder touches nothing. Names are matched
// without regard to case, as everywhere in the indexer.
namespace project {

// True when the name already has a page that renaming must not take over: name + ".rtf", ".htm" or ".html" exists.
// A ".txt" page of the name does not count.
bool pageNameTaken(const QString& folder, const QString& name);

// Gives the old name's page the new name: the first of old name + ".rtf", ".txt", ".htm", ".html" that exists
// becomes new name + the same extension. No file is ever overwritten: when a file of the new name and extension
// exists (in any case), nothing is renamed. Returns the new path, or empty when nothing was renamed.
QString renamePage(const QString& folder, const QString& oldName, const QString& newName);

// Deletes the name's page: the first of name + ".html", ".htm", ".rtf", ".txt" that exists. Returns the deleted
// path, or empty when nothing was deleted.
QString deletePage(const QString& folder, const QString& name);

// True for a page shown in the web view (".htm" or ".html", in any case).
bool isHtmlPage(const QString& path);

} // namespace project
