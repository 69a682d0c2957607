#pragma once
// What the CPF and CNPJ query dialogs share: the captcha image with its
// edit and refresh, "Consultar", the capture and receipt buttons that only
// an answered query shows, the situation caption, and the site's link.
#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class TLinkSiteReceita;

// Registers the CPF and CNPJ query dialogs by their class names.
void RegistraConsultasReceita();

class TFrmConsultaReceita : public QDialog {
    Q_OBJECT
public:
    QLabel* ImgCaptcha;
    QLineEdit* EditCaptcha;
    QPushButton* LblAtualizarCaptcha;
    QPushButton* ButtonBuscar;
    QLabel* LblSituacao = nullptr;  // made with the results
    QPushButton* BtnImprimirComprovante;
    TLinkSiteReceita* LblLinkReceita;

    void DefineLinkSite(const QString& p_Endereco);

    // On the first show: a fresh captcha and the focus on the first field to fill.
    virtual void FormActivate() = 0;
    virtual void AtualizaCaptcha() = 0;
    virtual void ButtonBuscarClick() = 0;
    virtual void BtnImprimirComprovanteClick() = 0;

protected:
    TFrmConsultaReceita(const char* p_Nome, const QString& p_Titulo, const QString& p_AtualizaImagem,
                        const char* p_NomeCapturar, const QString& p_Capturar, QWidget* p_Pai);
    // Lays the dialog out: the inputs, the captcha block (with an extra
    // widget under the refresh), the results, the buttons and the link.
    void Monta(QWidget* p_Entradas, QWidget* p_ExtraCaptcha, QLayout* p_Resultados);
    // The start of every query: capture off, buttons hidden, neutral caption.
    void IniciaConsulta(bool& p_Capturado);
    // After an answered query: the buttons, and the warning for a situation
    // other than p_Esperada.
    void MostraSituacao(const QString& p_Situacao, const QString& p_Esperada, const QString& p_Aviso);
    // Shows the image as it came; false (after the client's message) when none came.
    bool MostraCaptcha(bool p_Obteve, const QByteArray& p_Imagem, const QString& p_Erro);
    // The receipt form registered under p_Classe with its memos, shown
    // modally; nothing when p_Nome is empty.
    void ImprimeComprovante(const QString& p_Classe, const QString& p_Nome,
                            const std::vector<std::pair<QString, QString>>& p_Memos);
    void showEvent(class QShowEvent* e) override;

    QPushButton* m_Capturar;

private:
    bool m_Ativado = false;
};
