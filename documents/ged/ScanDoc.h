#pragma once
// Scanning through SANE. The settings of a pass live at class level and are
// set by the caller before each one; a pass reads every image the device
// gives (a feeder gives several), each saved as a TIFF page file. SANE has no
// dialog of its own: when the device's dialog is asked for, our dialog of
// its options (source, mode, resolution) comes before the pass.
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QLabel;
class QWidget;

// A failure of the device, with SANE's own text.
class EScanner : public std::runtime_error {
public:
    explicit EScanner(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
};

// The device's options as our dialog offers them.
struct TOpcoesDispositivo {
    QStringList fontes, modos;
    QString fonte, modo;
    int resolucao = 100;
};

class TScanDoc {
public:
    static inline int DPI = 100;
    static inline QString Cor = QStringLiteral("PB");  // "PB" 16 grey levels, "CL" true colour
    static inline bool MostraInterface = false;
    static inline QString PadraoArquivo;            // a path ending in ".TIF"
    static inline QLabel* Visualizador = nullptr;    // shows each page acquired
    static inline QWidget* FormDesabilitar = nullptr;
    static inline int UltimaImagem = -1;             // index of the last page of the latest pass
    static inline QStringList ArquivosUltimaPassada; // its page files, in order
    // The device scanned with: chosen by ScannerConfigurado or SelecionaScanner.
    static inline QString NomeDispositivo;

    // The dialog of the device's options; the program's own when empty
    // (tests install one that answers). False cancels the pass.
    static inline std::function<bool(TOpcoesDispositivo&)> DialogoOpcoes;

    TScanDoc();
    ~TScanDoc();
    TScanDoc(const TScanDoc&) = delete;
    TScanDoc& operator=(const TScanDoc&) = delete;

    // The SANE devices of this computer.
    static QStringList Dispositivos();

    // True when a device is listed: the workstation's chosen scanner when it
    // is there, else the first. Otherwise shows "Nenhum scanner configurado
    // neste computador." and answers false.
    bool ScannerConfigurado();
    // Our list of the devices (through the replaceable modal routine); true
    // when one was chosen.
    bool SelecionaScanner();

    // One pass into page files: the pattern's ".TIF" becomes "_" + n + ".TIF"
    // for the images n = 0, 1, ... False only when no device is configured;
    // a device error raises EScanner after the device was closed and the
    // form enabled again.
    bool ScannearGED(bool& p_PodeFechar);

private:
    bool m_Iniciado = false;
};
