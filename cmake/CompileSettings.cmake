# One interface target carries the compile settings shared by every target of the tree.
add_library(bq_compile_settings INTERFACE)
target_compile_features(bq_compile_settings INTERFACE cxx_std_20)
target_compile_options(bq_compile_settings INTERFACE
  -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Wno-missing-field-initializers)
target_compile_definitions(bq_compile_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_USE_QSTRINGBUILDER
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_KEYWORDS)
if(BQ_WERROR)
  target_compile_options(bq_compile_settings INTERFACE -Werror)
endif()
if(BQ_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(bq_compile_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-omit-frame-pointer)
  target_link_options(bq_compile_settings INTERFACE -fsanitize=address,undefined)
endif()
if(BQ_SANITIZE)
  target_compile_options(bq_compile_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(bq_compile_settings INTERFACE -fsanitize=address,undefined)
endif()

# Qt's headers dominate the build time: every target parses them once, through a precompiled
# header, instead of once per file.
set(BQ_PCH_CORE <QString> <QStringList> <QList> <QHash> <QSet> <QByteArray> <QVariant> <QDateTime> <QFile>
  <QDir> <QFileInfo> <QObject> <QSqlDatabase> <QSqlQuery> <QSqlError> <QUrl> <memory> <functional> <optional>
  <variant>)
set(BQ_PCH_WIDGETS <QWidget> <QDialog> <QLabel> <QPushButton> <QComboBox> <QLineEdit> <QCheckBox> <QTableView>
  <QMainWindow> <QAction> <QMenu>)

function(bq_precompile target)
  set(headers ${BQ_PCH_CORE})
  foreach(extra IN LISTS ARGN)
    if(extra STREQUAL "WIDGETS")
      list(APPEND headers ${BQ_PCH_WIDGETS})
    else()
      list(APPEND headers ${extra})
    endif()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
