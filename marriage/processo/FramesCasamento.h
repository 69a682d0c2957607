#pragma once
// The two frames the marriage process form places more than once: the
// documents of a party (on the groom's and the bride's pages) and the data
// of a parent (four times). Layout only: the form reads and writes them.
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QToolButton;
class TPnlPesquisa;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;

class TFrameDocumentosNoivos : public QWidget {
    Q_OBJECT
public:
    // p_DaParte: "pelo Noivo" / "pela Noiva", the end of the certificate group's caption.
    TFrameDocumentosNoivos(const QString& p_DaParte, QWidget* p_Pai = nullptr);

    QGroupBox* GrpBxCertidao;
    TPnlPesquisa* PnlPesquisaCartorioCertidao;
    TQZ_MaskEdit* QZ_MaskEdit_LivroCertidao;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaCert;
    TQZ_ValidadorNum* QZ_ValidadorNum_TermoCert;
    TQZ_DateEdit* QZ_DateEdit_DataCasaCert;
    TPnlValidadorRG* PnlValidadorRg;
    TQZ_DateEdit* QZ_DateEdit_RG_Exp;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_TitEleitor;
    TQZ_TextEdit* QZ_TextEdit_TitEleit_Zona_;
    TQZ_TextEdit* QZ_TextEdit_TitEleit_Secao_;
    TPnlPesquisa* PnlPesquisaCidTitEleit;
    TQZ_TextEdit* QZ_TextEdit_Passaporte;
    TQZ_DateEdit* QZ_DateEdit_Passaporte_Exp;
    TQZ_DateEdit* QZ_DateEdit_Passaporte_Val;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_PISPASEP;
    TQZ_DateEdit* QZ_DateEdit_PIS_Exp;
    TQZ_TextEdit* QZ_TextEdit_CartaoSaude;
    TQZ_ComboSelecao* QZ_ComboSelecao_GrupoSang;
    TQZ_TextEdit* QZ_TextEdit_Email;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNH_;
    TQZ_ComboSelecao* QZ_ComboSelecao_CNH_UF;
    TQZ_DateEdit* QZ_DateEdit_CNH_Exp;
    TQZ_DateEdit* QZ_DateEdit_CNH_Val;
};

class TFrameDadosPaisCasamento : public QWidget {
    Q_OBJECT
public:
    // p_Legenda: " Pai Noivo", " Mãe Noiva", ...; the mothers' frames take
    // the feminine texts.
    TFrameDadosPaisCasamento(const QString& p_Legenda, bool p_Mae, QWidget* p_Pai = nullptr);

    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_CheckBox* QZ_CheckBox_Falecido;
    TQZ_DateEdit* QZ_DateEdit_Falecimento;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivil;
    TQZ_TextEdit* QZ_TextEdit_Profissao;
    TQZ_TextEdit* QZ_TextEdit_Identidade;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_NumPredio;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TPnlPesquisa* PnlPesquisaCidadeRes;
    TPnlPesquisa* PnlPesquisaCidadeNasc;
    TPnlPesquisa* PnlPesquisaNacionalidade;
    QToolButton* BtnCopiarEnderecoPais;
};

// An address copied from the source fields to the target fields (the city
// shown from the office-data cache), after p_Pergunta when the target's
// address is filled; false when that is answered No.
bool CopiaEnderecoCampos(QLineEdit* p_EnderecoOrigem, QLineEdit* p_NumeroOrigem, QLineEdit* p_BairroOrigem,
                         TPnlPesquisa* p_CidadeOrigem, QLineEdit* p_EnderecoDestino, QLineEdit* p_NumeroDestino,
                         QLineEdit* p_BairroDestino, TPnlPesquisa* p_CidadeDestino, const QString& p_Pergunta);
