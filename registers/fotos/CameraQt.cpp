/*
 * Runs a webcam through Qt Multimedia behind the ICamera interface. Inicia finds the device by
 * name, links it to the session and the video sink, and blocks until the camera runs, fails or
 * times out; from then on each frame is stored and passed to AoNovoQuadro. CriaCamera prefers an
 * installed maker to this class.
 */
#include "registers/fotos/Camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QEventLoop>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Longest wait for the camera to start: 5000 ms, or 5 seconds.
constexpr int ESPERA_INICIO_MS = 5000;

class TCameraQt : public ICamera {
public:
    QStringList Dispositivos() override
    {
        QStringList nomes;
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            nomes << d.description();
        return nomes;
    }

    int Inicia(const QString& p_Dispositivo) override
    {
        // Ends an earlier capture, so the sink does not keep a second frame handler.
        Para();
        for (const QCameraDevice& d : QMediaDevices::videoInputs()) {
            // The device's name is trimmed but p_Dispositivo is not, so the caller must pass it
            // trimmed. Of two devices with equal names, the first is used.
            if (d.description().trimmed() != p_Dispositivo)
                continue;
            m_Camera = std::make_unique<QCamera>(d);
            m_Sessao.setCamera(m_Camera.get());
            m_Sessao.setVideoSink(&m_Saida);
            QObject::connect(&m_Saida, &QVideoSink::videoFrameChanged, &m_Saida, [this](const QVideoFrame& f) {
                // Stored before the callback, so QuadroAtual already returns this frame inside it.
                m_Quadro = f.toImage();
                if (AoNovoQuadro)
                    AoNovoQuadro(m_Quadro);
            });
            // The device answers asynchronously: wait for it to run or to refuse.
            QEventLoop espera;
            QTimer limite;
            limite.setSingleShot(true);
            QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
            QObject::connect(m_Camera.get(), &QCamera::activeChanged, &espera, &QEventLoop::quit);
            QObject::connect(m_Camera.get(), &QCamera::errorOccurred, &espera, &QEventLoop::quit);
            m_Camera->start();
            limite.start(ESPERA_INICIO_MS);
            // If start has already succeeded or failed, its signal is past and the loop would sit
            // until the timeout.
            if (!m_Camera->isActive() && m_Camera->error() == QCamera::NoError)
                espera.exec(QEventLoop::ExcludeUserInputEvents);
            if (m_Camera->isActive())
                return 0;
            // A timeout leaves NoError, which would read as success, so it becomes -1.
            const int erro = m_Camera->error() == QCamera::NoError ? -1 : int(m_Camera->error());
            Para();
            return erro;
        }
        return -1;
    }

    void Para() override
    {
        QObject::disconnect(&m_Saida, nullptr, nullptr, nullptr);
        if (m_Camera)
            m_Camera->stop();
        // The session lets go of the camera before it is destroyed.
        m_Sessao.setCamera(nullptr);
        m_Camera.reset();
    }

    QImage QuadroAtual() const override { return m_Quadro; }

    ~TCameraQt() override { Para(); }

private:
    QMediaCaptureSession m_Sessao;
    QVideoSink m_Saida;
    std::unique_ptr<QCamera> m_Camera;
    QImage m_Quadro;
};

TFabricaCamera g_Fabrica;

}  // namespace

void DefineFabricaCamera(TFabricaCamera p_Fabrica) { g_Fabrica = std::move(p_Fabrica); }

std::unique_ptr<ICamera> CriaCamera()
{
    if (g_Fabrica)
        return g_Fabrica();
    return std::make_unique<TCameraQt>();
}
