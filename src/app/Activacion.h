#pragma once

#include <functional>

class ProgramState;

namespace app {

class MarcoPrincipal;

// What the activation asks of the main window.
struct AccionesActivacion {
    std::function<void()> cerrarPrincipal;      // close without question: ends the program
    std::function<void()> mostrarCierreAno;     // the year close window, modal
    std::function<void()> mostrarConfiguracion; // the configuration window, modal
};

// The main window's activation: the whole load sequence again, the web clock
// account, the menus and configuration values of the calendar year's season,
// the start-up password once per run, and the offers of the calendar year's
// season database and of completing the configuration. The main window runs
// it at start and after each window it opened has closed.
class Activacion {
public:
    Activacion(ProgramState& state, MarcoPrincipal& marco, AccionesActivacion acciones);

    // Runs one activation. A call made while one is running (a window it
    // opened has closed) does nothing there and then, but the activation runs
    // once more when the current one ends, so that window's changes (a new
    // season, a completed configuration) are loaded. False when the program
    // is to end.
    bool ejecutar();

    // The load sequence has just run (the main window's load): the next
    // activation goes on from there instead of running it a second time.
    void cargaRecienHecha() { cargaHecha_ = true; }

    bool claveValidada() const { return ClaveValidada != 0; }
    bool enCurso() const { return enCurso_; }

private:
    bool unaVez();
    void ajustarTemporadaActual();
    bool pedirClave(); // false after the third wrong password
    void ofrecerTemporada();
    void ofrecerConfiguracion();

    ProgramState& state_;
    MarcoPrincipal& marco_;
    AccionesActivacion acciones_;
    int ClaveValidada = 0;
    bool enCurso_ = false;
    bool repetir_ = false;
    bool cargaHecha_ = false;
};

} // namespace app
