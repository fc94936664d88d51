#pragma once

#include <QMainWindow>

class ProgramState;

// Stands in for the main window until the start-up sequence is in place.
class PlaceholderMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PlaceholderMainWindow(ProgramState& state, QWidget* parent = nullptr);
};
