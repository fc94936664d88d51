#include "app/PlaceholderMainWindow.h"

#include "app/ProgramState.h"

#include <QLabel>
#include <QStatusBar>

using namespace Qt::StringLiterals;

PlaceholderMainWindow::PlaceholderMainWindow(ProgramState& state, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(u"DOREdodavi"_s);
    setWindowTitle(u"Tirsel"_s);
    auto* label = new QLabel(u"Programa para la Gestion de Palomas Mensajeras"_s, this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    statusBar()->showMessage(state.RutaPrograma);
    resize(800, 600);
}
