#pragma once
// The workstation's webcam as the photo window uses it. The program makes
// it over Qt Multimedia; a test installs a maker of its own that feeds frames.
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

class ICamera {
public:
    virtual ~ICamera() = default;
    // The names of the video-capture devices, in the system's order.
    virtual QStringList Dispositivos() = 0;
    // Starts the capture on the named device: 0 when it runs, otherwise an error code.
    virtual int Inicia(const QString& p_Dispositivo) = 0;
    virtual void Para() = 0;
    // The last frame received (null before the first).
    virtual QImage QuadroAtual() const = 0;
    // Called on every new frame while the capture runs.
    std::function<void(const QImage& p_Quadro)> AoNovoQuadro;
};

using TFabricaCamera = std::function<std::unique_ptr<ICamera>()>;
// nullptr (an empty function) goes back to the Qt Multimedia camera.
void DefineFabricaCamera(TFabricaCamera p_Fabrica);
std::unique_ptr<ICamera> CriaCamera();
