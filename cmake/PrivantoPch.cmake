# Precompiled Qt headers. Parsing the Qt headers is a large part of the compile
# time of a form or a test, so the libraries of widgets and every test program
# share one precompiled header (one file of about 180 MB, built once).
# PRIVANTO_PCH=OFF builds without it (e.g. to check that every file includes
# what it uses). CMake compiles with -Winvalid-pch: with warnings as errors, a
# header gcc refuses fails the build instead of silently costing the parse.
#
# gcc takes the header only where every macro defined when it was built is
# defined alike; a macro defined only in the user is fine as long as the header
# never names it. Hence the donor links no more Qt modules than the least of
# its users. The test programs and their support share a second header, the
# same with <QTest> and <QSignalSpy> (parsing them took about as long as the
# rest of a test program's headers): Qt's test library defines the folders of
# each test program (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR), which
# <QTest> reads, so they are undefined in the test programs and the donor
# alike. They serve QFINDTESTDATA only, which no test uses: a test's data
# folder comes from PRIVANTO_TEST_DATA.
#
# With ccache, the compiler launcher (top CMakeLists.txt) sets the sloppiness
# that lets ccache cache compilations that use a precompiled header.
option(PRIVANTO_PCH "Precompile the Qt headers" ON)

# The Qt Core headers most sources include (directly or through our platform
# headers), and the standard library's most used.
set(PRIVANTO_PCH_CORE
  <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList>
  <QVariant> <QVariantMap> <QVector> <QFile> <QFileInfo> <QDir> <QCoreApplication>
  <functional> <memory> <vector>)

# The Qt headers most sources of a widget library include (directly or
# through our platform headers and the uic headers).
set(PRIVANTO_PCH_QT ${PRIVANTO_PCH_CORE}
  <QColor> <QFont> <QImage> <QPainter> <QScreen> <QCloseEvent> <QShowEvent>
  <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QToolButton> <QCheckBox>
  <QComboBox> <QPlainTextEdit> <QTextEdit> <QTableView> <QHeaderView> <QFrame> <QVBoxLayout>
  <QHBoxLayout> <QGridLayout> <QButtonGroup> <QRadioButton> <QTabWidget> <QSpinBox> <QProgressBar>)

# The donor: an object library with the flags every widget library and test
# program has (position-independent, our warnings, the Qt defines of Core, Gui
# and Widgets).
if(PRIVANTO_PCH)
  add_library(privanto_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(privanto_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets privanto_warnings)
  target_precompile_headers(privanto_pch PRIVATE ${PRIVANTO_PCH_QT})
endif()

# The test programs' donor: the same, with Qt's test library and without the
# folders it defines per program.
set(PRIVANTO_PCH_TEST_DEFINES -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
if(PRIVANTO_PCH)
  add_library(privanto_pch_test OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(privanto_pch_test PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test privanto_warnings)
  target_compile_options(privanto_pch_test PRIVATE ${PRIVANTO_PCH_TEST_DEFINES})
  target_precompile_headers(privanto_pch_test PRIVATE ${PRIVANTO_PCH_QT} <QTest> <QSignalSpy>)
endif()

# The libraries without widgets (the platform's data, files, network and
# office files) share a third, of PRIVANTO_PCH_CORE alone: they define no
# Gui or Widgets macro, so the others' headers do not fit them. Mail has
# none: GMime's flags define _LARGEFILE64_SOURCE, which the C library's
# headers read, so no header made without it fits.
if(PRIVANTO_PCH)
  add_library(privanto_pch_core OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(privanto_pch_core PRIVATE Qt6::Core privanto_warnings)
  target_precompile_headers(privanto_pch_core PRIVATE ${PRIVANTO_PCH_CORE})
endif()

# The donors hold no class of ours: nothing for moc, uic or rcc to read.
if(PRIVANTO_PCH)
  set_target_properties(privanto_pch privanto_pch_test privanto_pch_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()

# The options that include the test programs' header, for a test file that
# must include another header right after it (tests/CMakeLists.txt): CMake
# writes the header in the donor's folder of CMakeFiles.
set(PRIVANTO_PCH_TEST_INCLUDE)
if(PRIVANTO_PCH)
  set(PRIVANTO_PCH_TEST_INCLUDE -Winvalid-pch -include ${CMAKE_BINARY_DIR}/CMakeFiles/privanto_pch_test.dir/cmake_pch.hxx)
endif()

# privanto_use_core_pch(<target>): a library of Qt Core without widgets
# reuses the Core header.
function(privanto_use_core_pch target)
  if(PRIVANTO_PCH)
    target_precompile_headers(${target} REUSE_FROM privanto_pch_core)
  endif()
endfunction()

# privanto_use_pch(<target>): a widget library or a benchmark reuses the shared
# header.
function(privanto_use_pch target)
  if(PRIVANTO_PCH)
    target_precompile_headers(${target} REUSE_FROM privanto_pch)
  endif()
endfunction()

# privanto_use_test_pch(<target>): a test program or the test support (each
# links Qt Test, Sql and Widgets) reuses the test programs' header. The test
# folders are undefined with or without it, so that both builds compile the
# same program.
function(privanto_use_test_pch target)
  target_compile_options(${target} PRIVATE ${PRIVANTO_PCH_TEST_DEFINES})
  if(PRIVANTO_PCH)
    target_precompile_headers(${target} REUSE_FROM privanto_pch_test)
  endif()
endfunction()
