#pragma once
// The photo of a client: a JPEG file in the shared photo folder, shown,
// taken from the workstation's webcam, saved or deleted. The register form
// calls TFrmFoto::MostraFotoCliente with the file's full path; a window
// made by its class name takes the path as its property GB_CaminhoImagem.
#include "registers/fotos/Camera.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;

class TFrmFoto : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString GB_CaminhoImagem MEMBER GB_CaminhoImagem WRITE CarregaFoto)
public:
    explicit TFrmFoto(QWidget* p_Pai = nullptr);
    ~TFrmFoto() override;

    static void Registra();
    // Opens the window modally on the photo's file and frees it afterwards.
    static void MostraFotoCliente(const QString& p_Caminho);

    QString GB_CaminhoImagem;
    QStringList GB_Camera;  // the capture devices, read when the window is made
    std::unique_ptr<ICamera> fVideoImage;
    QImage fVideoBitmap;    // the last frame received
    bool GB_FotoVazia = true;

    QLabel* ImgFoto;
    QLabel* ImgFotoVazia;
    QPushButton* BitBtnNovaFoto;
    QPushButton* BitBtnGravar;
    QPushButton* BitBtnExcluirFoto;
    QPushButton* BitBtnSair;
    QPushButton* BitBtnCapturar;

    // Stores the path and shows the stored photo, when there is one.
    void CarregaFoto(const QString& p_Caminho);
    // The picture the window shows (what "Salvar" writes).
    const QImage& Imagem() const { return m_Imagem; }

    void BitBtnNovaFotoClick();
    void BitBtnCapturarClick();
    void BitBtnGravarClick();
    void BitBtnExcluirFotoClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int p_Resultado) override;

private:
    void MostraImagem(const QImage& p_Imagem);
    void ParaCaptura();

    QImage m_Imagem;
    bool m_Mostrada = false;
};
