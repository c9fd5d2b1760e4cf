# Precompiled Qt headers. Parsing the Qt headers is a large part of the compile
# time of a form or a test, so the libraries of widgets share one precompiled
# header and the test programs of the whole program share another.
# PRIVANTO_PCH=OFF builds without them (e.g. to check that every file includes
# what it uses). CMake compiles with -Winvalid-pch: with warnings as errors, a
# header gcc refuses (flags or defines that differ from the donor's) fails the
# build instead of silently costing the parse.
#
# With ccache, the compiler launcher (top CMakeLists.txt) sets the sloppiness
# that lets ccache cache compilations that use a precompiled header.
option(PRIVANTO_PCH "Precompile the Qt headers" ON)

# The Qt headers most sources of a widget library include (directly or
# through our platform headers and the uic headers).
set(PRIVANTO_PCH_QT
  <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList>
  <QVariant> <QVariantMap> <QVector> <QFile> <QFileInfo> <QDir> <QCoreApplication>
  <QColor> <QFont> <QImage> <QPainter> <QScreen> <QCloseEvent> <QShowEvent>
  <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QToolButton> <QCheckBox>
  <QComboBox> <QPlainTextEdit> <QTextEdit> <QTableView> <QHeaderView> <QFrame> <QVBoxLayout>
  <QHBoxLayout> <QGridLayout> <QButtonGroup> <QRadioButton> <QTabWidget> <QSpinBox> <QProgressBar>
  <functional> <memory> <vector>)

# What the test programs of the whole program add: QtTest and the helpers
# their fixtures use.
set(PRIVANTO_PCH_TEST ${PRIVANTO_PCH_QT} <QSqlDatabase> <QSqlQuery> <QSqlError> <QTest> <QSignalSpy> <QTemporaryDir> <QTimer> <QProcess>)

# The donor of the libraries' precompiled header: an object library with the
# flags every widget library has (position-independent, our warnings, the Qt
# defines of Core, Gui and Widgets). gcc uses the header only where every
# define it was built with is defined alike, so the donor links no more Qt
# modules than the least of the libraries.
if(PRIVANTO_PCH)
  add_library(privanto_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(privanto_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets privanto_warnings)
  target_precompile_headers(privanto_pch PRIVATE ${PRIVANTO_PCH_QT})
endif()

# privanto_use_pch(<target>): a widget library reuses the shared header.
function(privanto_use_pch target)
  if(PRIVANTO_PCH)
    target_precompile_headers(${target} REUSE_FROM privanto_pch)
  endif()
endfunction()

# privanto_use_test_pch(<target>): the test programs of the whole program share
# one header, built by the first of them (an executable, so the position-
# independence flags match the others'; it must define nothing the others do
# not, e.g. no PRIVANTO_ADMIN).
function(privanto_use_test_pch target)
  if(NOT PRIVANTO_PCH)
    return()
  endif()
  get_property(donor GLOBAL PROPERTY PRIVANTO_TEST_PCH_DONOR)
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${target} PRIVATE ${PRIVANTO_PCH_TEST})
    set_property(GLOBAL PROPERTY PRIVANTO_TEST_PCH_DONOR ${target})
  endif()
endfunction()
