#pragma once
// The files of the report fonts, mapped once for the program's life and
// handed to Qt as fonts of the program's own. Qt then reads each face from
// that one mapping on every thread. Left to itself, each thread that lays
// out text opens the file again through a mapping of its own, and the pages
// each one touches count again: megabytes a thread for a Japanese font.
// The PDF faces take their tables from the same bytes instead of copies.
#include <QByteArray>
#include <cstdint>

namespace PrintFaceFiles {

// Maps and hands over the installed files of the families the reports use;
// later calls do nothing. Only on the application's own thread, and before
// other threads lay out text: Qt drops the caller's fonts as the set of
// fonts changes, and a thread that made fonts before keeps its own mapping.
// A file that cannot be mapped or that Qt refuses stays as it was.
void Share();

// The bytes of a shared file of one face (not a collection) whose header
// and naming tables are these; empty when there is none.
QByteArray FileOf(const QByteArray& head, const QByteArray& name);

// A table of a font file of one face, found by its tag, as a view of the
// file's bytes; empty when the file has no such table or is cut short.
QByteArray TableOf(const QByteArray& file, uint32_t tag);

} // namespace PrintFaceFiles
