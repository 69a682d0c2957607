#pragma once
// A seal number with its QR code, to copy into a document: the seal just
// taken by an act (display mode), or a used seal whose number the clerk
// types (typing mode, the default).
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class TQZ_ComboSelecao;
class TQZ_MaskEdit;

class TFrmMostraSelo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmMostraSelo(QWidget* p_Pai = nullptr);
    static void Registra();

    // Display mode: the seal just taken, read-only, its code shown at once.
    void MostraSeloGerado(const QString& p_NumeroSelo);

    bool gv_DigitarSelo = true;
    QImage gv_ImgQRCode;

    QLabel* imgQRCode = nullptr;
    QLabel* LblAtoGeradoSucesso = nullptr;
    // Shown when the installation has no seal-check address: the code then
    // holds the seal number alone.
    QLabel* LblEnderecoConsulta = nullptr;
    TQZ_MaskEdit* QZ_MaskEdit_Selo = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_TamanhoQRCode = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* btnCopiarSelo = nullptr;
    QPushButton* btnGerarQRCode = nullptr;
    QPushButton* btnCopiarQRCode = nullptr;

    void GerarQRCode();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LimpaImagem();
    void CopiarSelo();
    void CopiarQRCode();
};
