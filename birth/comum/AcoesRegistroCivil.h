#pragma once
// The actions the forms of the three record kinds (birth, death, marriage)
// run alike on the search grid's current row, each taking the kind's values:
// the SIRC send stamp, whose dialog writes the stamp and this form's audit row
// in one script, and the scanning and viewing of the record's documents.
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QWidget;
class TFrmCadastro;
class TFrmSelExtraiCertidao;
class TfrmProcessando;

// While a document of an entry is prepared its button panel is off; the
// signer dialog, the panel and the progress window come back as they were on
// every way out (pending keystrokes dropped with them).
class TRestauraImpressao {
public:
    explicit TRestauraImpressao(QWidget* p_Painel);
    ~TRestauraImpressao();
    TRestauraImpressao(const TRestauraImpressao&) = delete;
    TRestauraImpressao& operator=(const TRestauraImpressao&) = delete;

    std::unique_ptr<TFrmSelExtraiCertidao> Dialogo;
    std::unique_ptr<TfrmProcessando> Progresso;

private:
    QWidget* m_Painel;
};

struct TValoresSIRCRegistro {
    QString Tabela;           // "NASCIMENTO": the stamped table, the audit row's table and alias
    QString ColunaChave;      // "CODNASCIMENTO"
    QString TextoTipo;        // "Registro de Nascimento"
    QString Formulario;       // "FrmRegistroNascimento": FORMULARIO of the audit row
    QStringList ColunasNome;  // the name shown: these columns, trimmed, joined by " e "
    bool MostraAlterado = true;  // ALTERADO_SIRC shown in the dialog and kept in the grid
};

namespace AcoesRegistroCivil {

// The main window's action of that name, when the program's main window is up.
QAction* AcaoJanelaPrincipal(const QString& p_Nome);

// What the audit row and the grid tell of a stamp.
QString DescricaoSIRC(bool p_NaoEnviado, TDateTime p_DataEnvio, bool p_Atualizado, bool p_MostraAlterado);
// The audit row of a stamp as statements of a script; empty for the users
// that get no audit rows (ids of 999999998 and above).
QString AuditoriaSIRC(const TValoresSIRCRegistro& p_Valores, int p_Chave, const QString& p_Descricao);

// "Controle de envio ao SIRC" on the grid's current row: refused while
// inserting or altering, without a row and for the support user; otherwise
// the stamp dialog, and after its OK the grid row shows the stamp stored.
// True when a stamp was stored.
bool ControleEnvioSIRC(TFrmCadastro& p_Form, const TValoresSIRCRegistro& p_Valores);

// The seal of the movement an act choice answered for the entry whose key
// column in ATOS_MOV_REG (CODNASCIMENTO, CODOBITO, PROCESSO) is p_Chave. 1 is
// also the answer "no act recorded": it is this entry's act only when linked
// to it. Empty without a seal.
QString SeloDoAtoDoRegistro(int p_Movimento, const QString& p_ColunaLigacao, int p_Chave);
// The seal of the entry's own registration act (its ID_MOVIMENTO), empty
// when it has none.
QString SeloDoMovimento(int p_Movimento);

// An action of a record form run so that an error is told, never lost.
std::function<void()> Guardada(std::function<void()> p_Acao);

// The registry number just built, shown in the grid's current row.
void MostraMatriculaNaGrade(TFrmCadastro& p_Form, const QString& p_Matricula);
// The registry number on the clipboard, in its groups or as stored.
void CopiaMatricula(const QString& p_Matricula, bool p_ComEspacos);
// What the clerk is told before the certificate file for the CRC site.
void AvisaCertidaoCRC();

// The document-management texts of a numbered entry.
// "Livro: 3 Folha: 21F Termo: 412"
QString TituloLivroFolhaTermoGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Lado,
                                 const QString& p_Termo);
// "Registro: Lv 3Fl 21Termo 412"
QString TituloRegistroGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Termo);
// p_Prefixo + book + "_F" + page + trimmed side + "_T" + term: "L3_F21F_T412"
QString SugestaoArquivoGED(const QString& p_Prefixo, const QString& p_Livro, const QString& p_Folha,
                           const QString& p_Lado, const QString& p_Termo);

// The scanning form of the record (key 0: none chosen), as the logged user,
// not starting in the scan screen; and its viewer.
int DigitalizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2,
                          const QString& p_SugestaoNome);
void VisualizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2);

}  // namespace AcoesRegistroCivil
