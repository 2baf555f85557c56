# Sources are gathered per layer by folder: files under a `ui/` folder belong to the window
# library, everything else under a subsystem folder belongs to the logic library.
#
# The logic folders in layers, lowest first; the folders of one layer are separated by commas.
# A logic file may include its own layer and the layers below it, never a layer above, and two
# folders never include each other (CheckLogicLayers.cmake proves both).
set(BQ_LOGIC_LAYERS
  core
  service
  refdata
  "workspace,editor,upload,download,exchange,fees,preview,bulk"
  appstate)
string(REPLACE "," ";" BQ_SUBSYSTEMS "${BQ_LOGIC_LAYERS}")

function(bq_collect_sources out_logic out_ui)
  set(recheck CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(recheck "")
  endif()
  set(logic "")
  set(ui "")
  foreach(sub IN LISTS BQ_SUBSYSTEMS)
    file(GLOB_RECURSE files ${recheck}
      "${PROJECT_SOURCE_DIR}/src/${sub}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${sub}/*.h"
      "${PROJECT_SOURCE_DIR}/src/${sub}/*.ui")
    foreach(f IN LISTS files)
      if(f MATCHES "/ui/")
        list(APPEND ui "${f}")
      else()
        list(APPEND logic "${f}")
      endif()
    endforeach()
  endforeach()
  set(${out_logic} "${logic}" PARENT_SCOPE)
  set(${out_ui} "${ui}" PARENT_SCOPE)
endfunction()
