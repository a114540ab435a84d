# cmake -DSOURCE_DIR=… -DLINKS=… -P check_layers.cmake
# Fails with every breach listed:
#  - the folder order: every source folder has a level (the list below, lowest
#    first); a file includes nothing of a folder of its own level or higher
#    but its own folder, and a target links nothing of a higher folder;
#  - the Qt-free part (the core, the report texts, the Qt-free units in the
#    folders above): no Qt header, nothing included but from Qt-free folders
#    and units, no Qt target linked;
#  - the window's members (frmMain_*.cpp) live in app/ and nowhere else;
#  - app/ holds the open project for reading only: the editor writes it.
#  - the recorded page knows no output: it includes no PDF writer, printer
#    or other device (the caller chooses one);
#  - threads are started by their owners alone (the list below).
cmake_minimum_required(VERSION 3.25)

# Lowest first. A file belongs to the longest folder that holds it: platform/
# holds ui/, widgets/ and print/ (one level), app/ its sub-folders.
set(folder_order
  common
  platform/db
  platform
  data
  calc
  texts
  controls
  check
  print/kit
  print/figures
  print/sheets
  print/tables
  print/guide
  print/ranges
  print
  print/dialogs
  app)
# Folders whose every file is free of Qt.
set(qt_free_folders common platform/db data calc texts)
# Files free of Qt inside the folders that use it.
set(qt_free_units
  check/BeamEdit.h
  check/BeamRules.*
  check/FloorReselect*
  check/NGRemedy.*
  check/OpeningCheck*
  check/EditorView.h
  check/ProjectEditor*
  check/OpeningEdits*
  check/EditorCheck*
  check/ItemEdits.*
  check/FloorEdits.*
  check/ProjectEdits.*
  check/FileEdits.*
  check/UndoHistory.*
  check/FlagHold.h
  check/UndoEntry.h
  check/SizeText.*
  print/tables/QuantityColumns.*
  print/tables/QuantityCollect.*)
# Targets free of Qt inside the folders that use it.
set(qt_free_targets_named welkor_quantity welkor_openingcheck)
# The editor (check/ProjectEditor) is the one writer of the open project:
# it hands the window its store and records const, and no file of app/
# reaches the program's store slot, the tests' way into the records, or
# casts a const away.
set(read_only_folder app)
set(read_only_words gobjWelkorData TestAccess const_cast)
# The recorded page and the outputs it may not include: the PDF parts,
# the printer's, the engine's window, Qt's devices.
set(output_free_units platform/print/PrintPage.*)
set(output_includes "\"Pdf[A-Za-z_]*\\.h\"" "\"PrinterOut\\.h\"" "\"VSPrinter\\.h\"" "\"PrintingWindow\\.h\""
  "<QPdfWriter>" "<QPrinter>" "<QPrintDialog>" "<QPrintPreview[A-Za-z]*>")
# The owners of threads: the passes' kept workers (the evaluations, the
# reports' openings), the PDF page builders, the PDF stream's writer, and the
# start-up's reading ahead. Any other file starts none.
set(thread_owners
  calc/PassWorkers.*
  platform/print/PdfBuilders.*
  platform/print/PdfStream.*
  app/modMain_start.cpp)
set(thread_start "std::j?thread([^:A-Za-z_]|$)|std::async|QThread::create|QThreadPool|QtConcurrent|pthread_create")
# Folders outside the layers: each test or benchmark may include what it uses.
set(outside tests bench fuzz build docs scripts)

set(faults "")
set(source_kinds h hpp hh cpp cc cxx inc ipp)
set(include_start "^[ \t]*#[ \t]*include[ \t]*")
set(qt_header "${include_start}<(Q|q[a-z0-9_]*\\.h)")

# The folder of path (from the source root), "" when outside every folder.
function(folder_of path out)
  set(best "")
  foreach(f IN LISTS folder_order)
    string(LENGTH "${f}" n)
    string(LENGTH "${best}" nb)
    if(path MATCHES "^${f}/" AND n GREATER nb)
      set(best ${f})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

function(level_of folder out)
  list(FIND folder_order "${folder}" i)
  set(${out} ${i} PARENT_SCOPE)
endfunction()

# Whether path matches one of the unit patterns (a "*" stands for any part of a name).
function(matches_unit path units out)
  set(found FALSE)
  foreach(unit IN LISTS units)
    string(REPLACE "." "\\." re "${unit}")
    string(REPLACE "*" "[^/]*" re "${re}")
    if(path MATCHES "^${re}$")
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether path is Qt-free: in a Qt-free folder or one of the Qt-free units.
function(qt_free path folder out)
  matches_unit(${path} "${qt_free_units}" free)
  if(folder IN_LIST qt_free_folders)
    set(free TRUE)
  endif()
  set(${out} ${free} PARENT_SCOPE)
endfunction()

set(globs "")
foreach(kind IN LISTS source_kinds)
  list(APPEND globs ${SOURCE_DIR}/*.${kind})
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${globs})

# A unit that names no file checks nothing.
foreach(unit IN LISTS qt_free_units output_free_units thread_owners)
  file(GLOB hits RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${unit})
  if(NOT hits)
    string(APPEND faults "the unit ${unit} in check_layers.cmake names no file\n")
  endif()
endforeach()

set(checked 0)
foreach(f IN LISTS files)
  string(REGEX MATCH "^[^/]+" top "${f}")
  if(top IN_LIST outside OR top MATCHES "^build" OR NOT f MATCHES "/")
    continue()
  endif()
  folder_of(${f} own)
  if(own STREQUAL "")
    string(APPEND faults "${f}: its folder has no level in check_layers.cmake\n")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  level_of(${own} own_level)
  qt_free(${f} ${own} own_free)
  get_filename_component(dir ${f} DIRECTORY)
  get_filename_component(name ${f} NAME)
  if(name MATCHES "^frmMain_.*\\.cpp$" AND NOT own STREQUAL "app")
    string(APPEND faults "${f}: a member of the window outside app/\n")
  endif()
  if(own STREQUAL read_only_folder)
    file(READ ${SOURCE_DIR}/${f} text)
    foreach(word IN LISTS read_only_words)
      string(FIND "${text}" "${word}" at)
      if(NOT at EQUAL -1)
        string(APPEND faults "${f}: ${own}/ writes the project around the editor: ${word}\n")
      endif()
    endforeach()
  endif()
  matches_unit(${f} "${output_free_units}" output_free)
  if(output_free)
    foreach(out IN LISTS output_includes)
      file(STRINGS ${SOURCE_DIR}/${f} hits REGEX "${include_start}${out}")
      foreach(hit IN LISTS hits)
        string(STRIP "${hit}" hit)
        string(APPEND faults "${f}: the recorded page includes an output: ${hit}\n")
      endforeach()
    endforeach()
  endif()
  matches_unit(${f} "${thread_owners}" owner)
  if(NOT owner)
    file(STRINGS ${SOURCE_DIR}/${f} hits REGEX "${thread_start}")
    foreach(hit IN LISTS hits)
      string(STRIP "${hit}" hit)
      string(APPEND faults "${f}: starts threads outside their owners: ${hit}\n")
    endforeach()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "${include_start}[<\"]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "${qt_header}")
      if(own_free)
        string(APPEND faults "${f}: Qt header in the Qt-free part: ${line}\n")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "${include_start}\"([^\"]+)\"")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    # Found the way the compiler finds it: beside the file, then from the root.
    if(EXISTS ${SOURCE_DIR}/${dir}/${inc})
      cmake_path(SET target NORMALIZE "${dir}/${inc}")
    elseif(EXISTS ${SOURCE_DIR}/${inc})
      cmake_path(SET target NORMALIZE "${inc}")
    else()
      continue()
    endif()
    folder_of(${target} theirs)
    if(theirs STREQUAL "")
      continue()
    endif()
    qt_free(${target} ${theirs} their_free)
    if(own_free AND NOT their_free)
      string(APPEND faults "${f}: the Qt-free part includes Qt-side ${target}: ${line}\n")
    endif()
    if(theirs STREQUAL own)
      continue()
    endif()
    level_of(${theirs} their_level)
    if(NOT their_level LESS own_level)
      string(APPEND faults "${f}: ${own}/ includes the higher ${theirs}/: ${line}\n")
    endif()
  endforeach()
endforeach()
# A check that sees no file checks nothing.
if(checked LESS 100)
  string(APPEND faults "only ${checked} source files found under ${SOURCE_DIR}\n")
endif()

# LINKS: lines "folder|target|links", links joined by commas, a project
# target as name@folder.
if(NOT EXISTS ${LINKS})
  string(APPEND faults "${LINKS} missing: configure again\n")
else()
  file(STRINGS ${LINKS} lines)
  set(qt_free_targets "")
  foreach(line IN LISTS lines)
    string(REPLACE "|" ";" parts "${line}")
    list(GET parts 0 dir)
    list(GET parts 1 target)
    list(LENGTH parts n)
    set(links "")
    if(n GREATER 2)
      list(GET parts 2 joined)
      string(REPLACE "," ";" links "${joined}")
    endif()
    folder_of("${dir}/" own)
    if(own STREQUAL "")
      continue()
    endif()
    level_of(${own} own_level)
    # A target whose sources are all Qt-free units counts as Qt-free too.
    set(free FALSE)
    if(own IN_LIST qt_free_folders OR target IN_LIST qt_free_targets_named)
      set(free TRUE)
      list(APPEND qt_free_targets ${target})
    endif()
    foreach(lib IN LISTS links)
      if(free AND lib MATCHES "Qt[0-9]*::|(^|[-/])(l|lib)?Qt[0-9]+[A-Z]")
        string(APPEND faults "Qt-free target ${target} links ${lib}\n")
      elseif(lib MATCHES "@(.*)$")
        folder_of("${CMAKE_MATCH_1}/" theirs)
        if(NOT theirs STREQUAL "" AND NOT theirs STREQUAL own)
          level_of(${theirs} their_level)
          if(NOT their_level LESS own_level)
            string(APPEND faults "target ${target} of ${own}/ links the higher ${lib}\n")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  foreach(t welkor_common welkor_db welkor_data welkor_calc welkor_printkit welkor_quantity)
    if(NOT t IN_LIST qt_free_targets)
      string(APPEND faults "Qt-free target ${t} not found in ${LINKS}\n")
    endif()
  endforeach()
endif()

if(faults)
  message(FATAL_ERROR "Layer rules broken:\n${faults}")
endif()
message(STATUS "Layers hold: ${checked} files")
