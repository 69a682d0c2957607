#pragma once
// The register of the Livro E models: description, the term's and the
// certificate's template names, status and kind of entry; the templates of
// the model chosen in the grid are opened from the search page.
#include "registers/pequenos/FrmCadastroNome.h"

#include <functional>

class QPushButton;
class QRadioButton;
class TQZ_ComboSelecao;

class TFrmModeloLivroE : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmModeloLivroE(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 305;

    // Who picks a template file, starting at the folder given: the file, or
    // empty when the clerk gave up. Tests replace it.
    static inline std::function<QString(const QString& p_PastaInicial)> EscolheArquivo;

    TQZ_TextEdit* QZ_TextEdit_ArqTermo;
    QPushButton* cxButtonArqTermo;
    TQZ_TextEdit* QZ_TextEdit_ArqCertidao;
    QPushButton* cxButtonArqCertidao;
    TQZ_ComboSelecao* QZ_ComboSelecao_Status;
    QRadioButton* RdBtnLivroE;
    QRadioButton* RdBtnNascimento;
    QRadioButton* RdBtnCasamento;
    QRadioButton* RdBtnObito;
    QPushButton* BtnVerModeloTermo;
    QPushButton* BtnVerModeloCertidao;
    QPushButton* BtnVerModelo2Via;
    QPushButton* BtnVerModelo2ViaReduzida;

    void cxButtonArqTermoClick();
    void cxButtonArqCertidaoClick();
    // Tag 0 the term, 1 the certificate, 2 its second copy, 3 its reduced second copy.
    void BtnVerModeloTermoClick(int p_Tag);

    // The template file of the model's certificate for tag 2 or 3: the name
    // cut before its first ".DOT" (in any case) and the copy's ending.
    static QString NomeModeloSegundaVia(const QString& p_ArquivoCertidao, bool p_Reduzida);

protected:
    void MostraCampos() override;
    void LeCampos() override;

private:
    void SelecionaModelo(TQZ_TextEdit& p_Edit);
};

void RegistraFormulariosModelosLivroE();
