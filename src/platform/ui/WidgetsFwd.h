#pragma once

// The widget classes a window's header holds by pointer, declared without
// their headers.

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace ui {
class ChangeWatch;
class ListView;
class ModelListView;
class ReadRowsModel;
} // namespace ui
