// The annotation forms in the program as main starts it: each record form's
// "Averbação" opens its kind's form on the entry (the Livro E's through the
// opener its record form calls), which lists that entry's annotations, saves
// them, records the SIG-EX act tied to the annotation, appends a standard
// text, prints, deletes under the release and stamps SIRC with the audit rows
// of a clerk. With CARTORIO_TELAS set to a folder the forms are written there
// as PNGs.
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/widgets/BotaoNavegacao.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "death/ObitoCTR.h"
#include "death/registro/FrmRegistroObito.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/FormRegistroCivil.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "livroe/averbacoes/FormulariosAverbacao.h"
#include "livroe/motivos/MotivosSIRC.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/support/EscolhaConsulta.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Three lines of 150, 148 and 148 characters joined by CR LF, 450 characters in all. The Qt
// editors hand the breaks back as a bare line feed, which is why the comparisons replace them
// first.
const QString TEXTO_LONGO = QString(150, QLatin1Char('A')) + "\r\n" + QString(148, QLatin1Char('B')) + "\r\n" +
                            QString(148, QLatin1Char('C'));

// Tests hand their steps to NaAverbacao, which opens the annotation form the way the program does.
// Responde then receives each dialog and, for the annotation form, runs those steps while the
// window is up. What the dialogs showed is collected in the fields at the end, so a test can check
// it after the form has closed.
class FrmAverbacaoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        // UPDATE OR INSERT with MATCHING leaves a single office row with key 1, whether or not the
        // database already had one.
        Sql("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, TITULAR, CODCIDADE, CODSERVENTIA, OFICIALEMEXERCICIO, "
            "CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CARGOTITULAR) VALUES (1, 'CARTÓRIO DA SEDE', 'ANA TITULAR', 501, "
            "'063107', 'T', '11222333000181', 'RUA DA SEDE', '10', 'CENTRO', '79000000', 'OFICIAL') MATCHING "
            "(CODCARTORIO)");
        // The annotation act of the court's table, with a seal of its own.
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (3, 210, 'AVERBAÇÃO', 'AVERBAÇÃO', 'RECIBO 210', 20, "
            "'S', 'N', 'A', 'DG', 1)");
        // Five seals, ids 2 to 6, in the colour DG that the act above asks for. Id 2 becomes
        // 'ABC00002-002', because both %1 marks take the same number.
        for (int i = 2; i <= 6; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (%1, "
                               "'ABC0000%1-00%1', 'D', 'ABC', 'DG')")
                    .arg(i));
        // The apostrophe is doubled because the name is pasted into SQL literals below. The stored
        // name has a single one, as the tests expect to read it.
        const QString nome = QStringLiteral("MARIA APARECIDA DOS SANTOS D''ÁVILA DE ALBUQUERQUE E SOUZA");
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, SEXO, DATANASC, DATAREGISTRO, DATADIGITADO, SITUACAOREGISTRO, "
            "TIPOGRAVIDEZ, GEMEO) VALUES (41, 1, 'R', 3, 21, 'F', 412, '" + nome +
            "', 'F', '2021-01-10', '2021-02-01', '2021-02-01', 'A', 1, 'N')");
        // A second birth entry. Its annotation shares the table with those of entry 41 and must
        // stay out of that entry's list.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, DATAREGISTRO, SITUACAOREGISTRO) VALUES (42, 1, 'R', 3, 22, 'F', 413, "
            "'OUTRA', '2021-02-01', 'A')");
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
            "ORDEMOBITO, NOME, SEXO, DATAREGISTRO, DATADIGITADO, SITUACAOREGISTRO) VALUES (17, 1, 'R', 'N', 8, 2, 'F', "
            "17, '" + nome + "', 'F', '2021-02-01', CURRENT_DATE, 'A')");
        // Groom, bride and process all use key 41, the same number as the birth. The entries are
        // still told apart, since each kind is looked up by its own column.
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO) VALUES (41, 'JOSÉ APARECIDO DOS SANTOS DE ALBUQUERQUE', "
            "'M')");
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO) VALUES (41, '" + nome + "', 'F')");
        Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, TIPOCASAMENTO, "
            "LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, DATAPROCESSO, DATAREGISTRO, "
            "DATACASAMENTO, SITUACAOREGISTRO, GRATUITO) VALUES (41, 41, 41, 1, 'R', 'C', 'B0', 2, 7, 'F', 70, "
            "'2021-01-01', '2021-02-01', '2021-02-01', 'A', 'N')");
        Sql("INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPO, TIPODOCUMENTO, DATAREGISTRO) "
            "VALUES (51, '" + nome + "', 1, 3, 51, 'F', 'EMANCIPAÇÃO', 'E', '2021-02-01')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (61, '" + nome + "')");
        Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 51, "
            "61, 5, 'E')");
        // The hook keeps a pointer to this fixture, and the number Responde returns stands as the
        // dialog's result.
        m_Outros = [this](QDialog& p_Janela) { return Responde(p_Janela); };
    }
    void TearDown() override
    {
        // The print test installs a recorder that lives on its own stack. Clearing the pointer
        // here keeps the program from holding an address that ended with the test.
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }

    // The windows of the program, answered as the test says.
    int Responde(QDialog& p_Janela)
    {
        // The class name is noted before any branch, so windows that are refused or left to the
        // base fixture are recorded too. The tests compare these names with their exact letter
        // case.
        m_Janelas << QString::fromLatin1(p_Janela.metaObject()->className());
        // The annotation form is searched for as a child, because the dialog that arrives here is
        // the window around it and not the form itself.
        if (auto* f = p_Janela.findChild<TFrmAverbacao*>()) {
            // The window is shown and its events are handled before the test's steps run, since
            // they check its position and visible controls and take pictures of it.
            p_Janela.show();
            QApplication::processEvents();
            m_Janela = &p_Janela;
            ++m_Abertos;
            if (m_NoForm)
                m_NoForm(*f);
            // The pointer is good only during the callback, so steps that need the window must run
            // inside it.
            m_Janela = nullptr;
            return int(QDialog::Rejected);
        }
        // One entry is added per release asked for, with its lines joined by a bar. The size of
        // m_Pedidos therefore tells how many times a supervisor was asked, including the refused
        // requests.
        if (auto* l = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
            m_Pedidos << l->LinhasSolicitacao.join(QLatin1Char('|'));
            return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
        }
        // The SIRC dialog is driven without a modal loop: it is shown, edited by m_Sirc, confirmed
        // by calling the OK handler and then asked for the result that handler left.
        if (auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela)) {
            d->show();
            m_Script = d->MontaScriptEnvioSIRC();
            if (m_Sirc)
                m_Sirc(*d);
            // The script is built again after the test's edits and replaces the first one, so
            // m_Script ends up with the statement for the values being confirmed.
            m_Script = d->MontaScriptEnvioSIRC();
            d->BtnOkClick();
            d->hide();
            return d->result();
        }
        // Dialogs not matched above, such as the act selection, get the base fixture's answer.
        return RespondeAto(p_Janela);
    }
    // p_Faz on the annotation form the record form's "Averbação" opens on its
    // entry (the Livro E's: the opener with its lines).
    void NaAverbacao(const QString& p_Tipo, const std::function<void(TFrmAverbacao&)>& p_Faz)
    {
        m_NoForm = p_Faz;
        const int antes = m_Abertos;
        // The check sits in a destructor so that it also runs when an ASSERT below returns early.
        // It holds the counter by reference and the earlier value by copy: starting from 0, it
        // expects to read 1 on the way out.
        struct TConfere {
            const int& abertos;
            int antes;
            ~TConfere() { EXPECT_EQ(abertos, antes + 1) << "the annotation form did not open"; }
        } confere{m_Abertos, antes};
        // There is no record form in this path. The lines carry key 51, the registration date, the
        // name and the kind in m_TipoLivroE, which a test may change between two openings.
        if (p_Tipo == "LivroE") {
            EXPECT_TRUE(AbreAverbacaoRegistro(AverbacaoRegistro::CLASSE_LIVROE,
                                              AverbacaoRegistro::LinhasLivroE(51, TDateTime::DeData(QDate(2021, 2, 1)),
                                                                              "MARIA D'ÁVILA", m_TipoLivroE)));
        } else if (p_Tipo == "Nascimento") {
            auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            // The grid is loaded by key first, because the action works on the record form's
            // current entry. Without it the annotation form would not be on entry 41.
            ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TNascimentoCTR::Especie(), 41));
            f->ActnAverbacao->trigger();
        } else if (p_Tipo == "Obito") {
            auto* f = dynamic_cast<TFrmRegistroObito*>(AbreAba("ActnRegistroObito"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            // Same path as the birth, with death 17 as the current entry before the action is
            // triggered.
            ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TObitoCTR::Especie(QString()), 17));
            f->ActnAverbacao->trigger();
        } else {
            auto* f = dynamic_cast<TFrmProcessoCasamento*>(AbreAba("Action4"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            // The marriage is reached through the form's own search: the field "Processo" is
            // chosen, 41 is typed and the search button is clicked.
            f->CmbBxCampoPesquisa->setCurrentIndex(f->CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            f->LbldEdtPesquisarPorCadastro->setText("41");
            f->SpdBtnLocalizar->click();
            // Exactly one row has to be found, so that the action below can work on no other
            // process.
            ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1) << Textos().join("|").toStdString();
            f->ActnAverbacao->trigger();
        }
        // The steps capture the caller's local variables by reference. Dropping them here means a
        // later window cannot run them after those variables are gone.
        m_NoForm = nullptr;
    }
    // An annotation of the entry, stored as a save leaves it.
    void Averbacao(const QString& p_Tabela, const QString& p_Chave, int p_Registro, const QString& p_Tipo,
                   const QString& p_Texto, const QString& p_Data = QStringLiteral("2021-03-04")) const
    {
        // No number is passed: the tests rely on the database numbering an entry's annotations 1,
        // 2 and so on in the order stored. The text goes in with the last arg call, which replaces
        // its marks in one pass, so a percent sign inside it is not taken for a mark. Its
        // apostrophes are doubled for the SQL literal.
        Sql(QStringLiteral("INSERT INTO %1 (%2, DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, IMPRIME_NA_CERTIDAO, "
                           "ALTERADO_SIRC) VALUES (%3, '%4', '%5', '%6', 'S', 'N')")
                .arg(p_Tabela, p_Chave)
                .arg(p_Registro)
                .arg(p_Data, QString(p_Texto).replace("'", "''"), p_Tipo));
    }
    // The grid's row of that annotation number becomes the current one.
    static bool VaiParaNumero(TFrmAverbacao& f, const QString& p_Coluna, int p_Numero)
    {
        // On success the dataset stays on the row found, which the actions then work on. When the
        // number is missing it stays at the end, so callers assert the result before going on.
        TDataSetMemoria& ds = f.CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            if (ds.CampoPorNome(p_Coluna).ComoInteiro() == p_Numero)
                return true;
        return false;
    }
    static QStringList Numeros(TFrmAverbacao& f, const QString& p_Coluna)
    {
        QStringList n;
        TDataSetMemoria& ds = f.CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            n << ds.CampoPorNome(p_Coluna).ComoTexto();
        // Reading the numbers moves the current row, and it is left on the first one. A test that
        // wants to act on another annotation must call VaiParaNumero again afterwards.
        ds.Primeiro();
        return n;
    }
    // The clerk MARIA (id 5) with the record form, its "Averbação" and these
    // items of the annotation form.
    void EntraEscrevente(const QString& p_AcaoRegistro, const QString& p_FormRegistro, const QString& p_AcaoAverba,
                         const QString& p_FormAverba, const QStringList& p_Itens)
    {
        // The rights are stored before the login, so they are already there when the clerk enters.
        // The record form gets just its "Averbação" action; what the clerk may do in the
        // annotation form is limited to p_Itens.
        CriaEscrevente();
        DaDireitosEscrevente(p_AcaoRegistro, p_FormRegistro, {"ActnAverbacao"});
        DaDireitosEscrevente(p_AcaoAverba, p_FormAverba, p_Itens);
        ASSERT_TRUE(Entra("MARIA", "segredo", "nova senha")) << Textos().join("|").toStdString();
        // The audit queries of the clerk's tests filter on user id 5, so a different id would make
        // them miss their rows.
        ASSERT_EQ(TUsuarioLogado::UCIdUser, 5);
    }

    // Steps run on the annotation form while it is open. When empty, the form is simply opened and
    // closed.
    std::function<void(TFrmAverbacao&)> m_NoForm;
    // Fills in the SIRC dialog before its OK. When empty, the dialog is confirmed as it opened.
    std::function<void(TFrmSIRC_DataEnvio&)> m_Sirc;
    QDialog* m_Janela = nullptr;
    // Class names of the dialogs that came up, and the text of the releases asked for. Both keep
    // growing during a test unless it clears them.
    QStringList m_Janelas, m_Pedidos;
    QString m_Script, m_TipoLivroE = QStringLiteral("LIVRO E");
    // Releases are refused unless a test sets this to true.
    bool m_Libera = false;
    // Counts openings of the annotation form over the whole test. NaAverbacao checks the increase,
    // not the total.
    int m_Abertos = 0;
};

// What differs between the four kinds. The field chave is the entry's key column in the annotation
// table and coluna the one in the table of acts. Both have the same name in the present cases but
// are used in different queries.
struct TKindCase {
    const char* tipo;
    QString classe, titulo, faixa, excluir, tabela, chave, numero, coluna;
    int registro;
    QString nome;
};

TEST_F(FrmAverbacaoPrograma, EachRecordFormOpensItsKindsFormOnTheEntryAndTheSigExActIsTiedToTheAnnotation)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    const QString nome = QStringLiteral("MARIA APARECIDA DOS SANTOS D'ÁVILA DE ALBUQUERQUE E SOUZA");
    // The action for deleting has one of two object names depending on the kind, and the
    // marriage's name joins both spouses with " e ". These values pin what the rights and the
    // heading depend on.
    const TKindCase casos[] = {
        {"Nascimento", "TFrmAverbaNascimento", "Averbação Nascimento", "AVERBAÇÃO NASCIMENTO", "ExcluirAverbao1",
         "AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", "CODNASCIMENTO", 41, nome},
        {"Obito", "TFrmAverbaObito", "Averbação Óbito", "AVERBAÇÃO ÓBITO", "ExcluirAverbacao", "AVERBAOBITOS",
         "CODOBITO", "NUMAVERBAOBITO", "CODOBITO", 17, nome},
        {"Casamento", "TFrmAverbaCasamento", "Averbação Casamento", "AVERBAÇÃO DE CASAMENTO", "ExcluirAverbacao",
         "AVERBACASAMENTO", "PROCESSO", "NUMAVERBACASA", "PROCESSO", 41,
         "JOSÉ APARECIDO DOS SANTOS DE ALBUQUERQUE e " + nome},
        {"LivroE", "TFrmAverbaLivroE", "Averbação Livro E", "AVERBAÇÃO LIVRO E", "ExcluirAverbao1", "AVERBALIVROE",
         "CODLIVROE", "NUMAVERBALIVROE", "CODLIVROE", 51, "MARIA D'ÁVILA"},
    };
    for (const TKindCase& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The first annotation is an averbação (V) and the second an anotação (N). Number 2 is the
        // one acted on below, which is why the birth form is expected to ask for no seal while the
        // other three do.
        Averbacao(c.tabela, c.chave, c.registro, "V", "PRIMEIRA");
        Averbacao(c.tabela, c.chave, c.registro, "N", TEXTO_LONGO);
        // Another entry's annotation is never listed.
        Averbacao(c.tabela, c.chave, 42, "V", "DE OUTRO REGISTRO");
        // Emptied for each kind, so that an act selection opened for the previous kind cannot
        // satisfy the check after the form closes.
        m_Janelas.clear();
        bool aberto = false;
        // An ASSERT inside this callback leaves the callback alone, and the loop goes on with the
        // next kind.
        NaAverbacao(c.tipo, [&](TFrmAverbacao& f) {
            aberto = true;
            EXPECT_EQ(QString::fromLatin1(f.metaObject()->className()), c.classe);
            EXPECT_EQ(f.windowTitle(), c.titulo);
            EXPECT_EQ(f.LblTitulo->text(), c.faixa);
            EXPECT_EQ(f.gv_Chave, c.registro);
            EXPECT_EQ(f.gv_Nome, c.nome);
            EXPECT_EQ(f.gv_Data_Registro, TDateTime::DeData(QDate(2021, 2, 1)));
            EXPECT_EQ(f.BtBtnActnListar->text(), "Imprimir");
            EXPECT_EQ(f.ActnExcluirAverbacao->objectName(), c.excluir);
            EXPECT_TRUE(f.PopupMenuControle->actions().contains(f.ControledeenvioaoSIRC1));
            EXPECT_EQ(f.ControledeenvioaoSIRC1->objectName(), "ControledeenvioaoSIRC1");
            EXPECT_FALSE(m_Janela->isMaximized());
            // The window must stay where the form's own constants put it, not maximized, so the
            // position is checked before the test resizes it for the picture.
            EXPECT_EQ(m_Janela->pos(), QPoint(TFrmAverbacao::ESQUERDA, TFrmAverbacao::TOPO));
            if (QString(c.tipo) == "Casamento") {
                EXPECT_EQ(f.gv_FormatoLivro, "CASA_CIVIL");
            }
            EXPECT_EQ(Numeros(f, c.numero), QStringList({"1", "2"}));
            // Listing the numbers has put the grid back on the first row, so annotation 2 must be
            // made current before its text is compared and its act recorded.
            ASSERT_TRUE(VaiParaNumero(f, c.numero, 2));
            EXPECT_EQ(f.DBMmAverbacao->toPlainText(), QString(TEXTO_LONGO).replace("\r\n", "\n"));
            m_Janela->resize(1024, 700);
            Foto(*m_Janela, c.classe + "_consulta");
            // The act of the annotation, chosen by the clerk, tied to the entry with its number.
            Gravador().Limpa();
            f.BtnSIG_EX->click();
            // The edit has to open on the annotation the act was just recorded for, with the full
            // text of all three lines in the editor.
            f.ActnAlterar->trigger();
            EXPECT_EQ(f.go_Operacao, opEdicao) << Textos().join("|").toStdString();
            EXPECT_EQ(f.mmAverbacao->toPlainText(), QString(TEXTO_LONGO).replace("\r\n", "\n"));
            Foto(*m_Janela, c.classe + "_dados");
            f.ActnCancelar->trigger();
        });
        EXPECT_TRUE(aberto) << Textos().join("|").toStdString();
        // Looks up the act by the entry's own column. For the death it reads CODOBITO = 17, and
        // the number found must be 2, the annotation that was current when the button was clicked.
        const QString ato = QStringLiteral("SELECT NUM_AVERBACAO FROM ATOS_MOV_REG WHERE %1 = %2 AND NUM_AVERBACAO IS "
                                           "NOT NULL")
                                .arg(c.coluna)
                                .arg(c.registro);
        if (QString(c.tipo) == "Nascimento") {
            // The birth form asks no seal for an anotação.
            EXPECT_FALSE(m_Janelas.contains("TfrmSelecaoAto"));
            EXPECT_TRUE(Escalar(ato).isNull());
        } else {
            EXPECT_TRUE(m_Janelas.contains("TfrmSelecaoAto")) << m_Janelas.join(",").toStdString();
            EXPECT_EQ(Escalar(ato).toInt(), 2) << Textos().join("|").toStdString();
        }
    }
}

// The annotations of the birth form's entry after the clerk's steps.
TEST_F(FrmAverbacaoPrograma, ANewAnnotationFollowsItsTypeAndIsListedWithTheNumberTheDatabaseGaveIt)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Averbacao("AVERBANASC", "CODNASCIMENTO", 41, "V", "PRIMEIRA");
    Averbacao("AVERBANASC", "CODNASCIMENTO", 41, "V", "SEGUNDA");
    // The day comes from the program's server date rather than the machine's clock, so it agrees
    // with the date the form itself works with.
    const TDateTime hoje = DataServidor::Valor().ParteData();
    // Position 0 of the list is the "< Selecione >" placeholder, so position 1 is the first real
    // motive. The part before " | " is the code that gets stored.
    const auto motivo = [](TFrmAverbacao& f) { return f.QZ_ComboSelecao_Motivo->Values().value(1).section(" | ", 0, 0); };
    // The type is set before the other fields because changing it can clear what was typed, as the
    // second and third steps below show.
    const auto novo = [&](TFrmAverbacao& f, const QString& p_Tipo) {
        f.ActnIncluir->trigger();
        f.QZ_ComboSelecao_TipoAverbacao->SetTexto(p_Tipo, 0);
        f.QZ_DateEdit_Averbacao->DefineData(hoje);
        f.mmAverbacao->setPlainText("AVERBA-SE A PRESENTE PARA CONSTAR");
    };
    // The recorder is emptied first, so the returned list holds just the messages of this save.
    const auto grava = [&](TFrmAverbacao& f) {
        Gravador().Limpa();
        f.ActnGravar->trigger();
        return Textos();
    };
    struct TPasso {
        const char* caso;
        std::function<void(TFrmAverbacao&)> faz;
    };
    // The steps run in this order on one open form and one entry. With two annotations stored
    // beforehand, the third step expects number 3 and the fourth number 4, so moving or removing a
    // step changes the expected numbers.
    const TPasso passos[] = {
        {"a new annotation starts as an averbação with no motive chosen, and both motive checks refuse its save",
         [&](TFrmAverbacao& f) {
             f.ActnIncluir->trigger();
             ASSERT_EQ(f.go_Operacao, opInclusao);
             EXPECT_EQ(f.QZ_ComboSelecao_TipoAverbacao->GetSigla(), "V");
             EXPECT_EQ(f.QZ_ComboSelecao_Motivo->GetSigla(), TFrmAverbacao::MOTIVO_NAO_ESCOLHIDO);
             EXPECT_EQ(f.QZ_ComboSelecao_Motivo->currentText(), "< Selecione >");
             EXPECT_TRUE(f.QZ_ComboSelecao_Motivo->isEnabled());
             EXPECT_EQ(f.QZ_DateEdit_Averbacao->QZ_Label()->text(), " Data Averbação  *");
             f.QZ_DateEdit_Averbacao->DefineData(hoje);
             f.mmAverbacao->setPlainText("TEXTO");
             // The motive is checked before its date. Once a motive is chosen, the same save stops
             // at the second message, and the form is still inserting after both refusals.
             EXPECT_EQ(grava(f), QStringList({"Informe o Motivo"}));
             f.QZ_ComboSelecao_Motivo->setCurrentIndex(1);
             EXPECT_EQ(grava(f), QStringList({"Informe a data do Motivo"}));
             EXPECT_EQ(f.go_Operacao, opInclusao);
             // Cancelling with typed data asks for confirmation. The answer has to be queued
             // before the action is triggered.
             Gravador().Responde(RESP_SIM);
             f.ActnCancelar->trigger();
         }},
        {"from anotação to averbação the referenced registry number goes; retificação empties the motives",
         [&](TFrmAverbacao& f) {
             f.ActnIncluir->trigger();
             f.QZ_ComboSelecao_TipoAverbacao->SetTexto("N", 0);
             EXPECT_EQ(f.QZ_DateEdit_Averbacao->QZ_Label()->text(), " Data Anotação   *");
             EXPECT_TRUE(f.GrpBxMatriculaReferenciada->isEnabled());
             EXPECT_FALSE(f.GrpBxProcessoJudicial->isEnabled());
             // A value is typed while the field is enabled, so the change back to V has something
             // to clear and the check below does not pass on an empty field.
             f.QZ_MaskEdit_MatriculaReferenciada->setText("12345601552020100001001000000112");
             f.QZ_ComboSelecao_TipoAverbacao->SetTexto("V", 0);
             // Blanks are removed before comparing, because an empty masked field may still return
             // the spaces of its mask.
             EXPECT_EQ(f.QZ_MaskEdit_MatriculaReferenciada->Texto().remove(' '), "");
             EXPECT_FALSE(f.GrpBxMatriculaReferenciada->isEnabled());
             f.QZ_ComboSelecao_TipoAverbacao->SetTexto("R", 0);
             EXPECT_EQ(f.QZ_DateEdit_Averbacao->QZ_Label()->text(), " Data Retificação *");
             EXPECT_EQ(f.QZ_ComboSelecao_Motivo->count(), 0);
             EXPECT_FALSE(f.QZ_ComboSelecao_Motivo->isEnabled());
             EXPECT_FALSE(f.QZ_DateEdit_DataMotivo->isEnabled());
             Gravador().Responde(RESP_SIM);
             f.ActnCancelar->trigger();
         }},
        {"an anotação saved after a motive date was typed stores none, and is listed with the next number",
         [&](TFrmAverbacao& f) {
             novo(f, "V");
             f.QZ_DateEdit_DataMotivo->DefineData(hoje);
             // The motive date is typed under type V and must be gone from the screen once the
             // type becomes N.
             f.QZ_ComboSelecao_TipoAverbacao->SetTexto("N", 0);
             EXPECT_TRUE(f.QZ_DateEdit_DataMotivo->Data().Vazia());
             // Typed all the same: the object leaves it out too.
             f.QZ_DateEdit_DataMotivo->DefineData(hoje);
             f.QZ_ComboSelecao_Motivo->setCurrentIndex(1);
             const QString codigo = motivo(f);
             EXPECT_TRUE(grava(f).contains("Dados gravados com sucesso!")) << Textos().join("|").toStdString();
             EXPECT_EQ(f.go_Operacao, opConsulta);
             EXPECT_EQ(Numeros(f, "NUMAVERBANASC"), QStringList({"1", "2", "3"}));
             // In SQL a NULL joined with || makes the whole result NULL, so the date is turned
             // into the word NULL first. An anotação with a motive and no motive date then reads
             // as N, the code and NULL.
             EXPECT_EQ(Escalar("SELECT TIPO_AVERB_ANOT || '|' || MOTIVO || '|' || COALESCE(CAST(DATA_MOTIVO AS "
                               "VARCHAR(10)), 'NULL') FROM AVERBANASC WHERE CODNASCIMENTO = 41 AND NUMAVERBANASC = 3")
                           .toString(),
                       "N|" + codigo + "|NULL");
         }},
        {"an averbação with its motive and date is stored whole",
         [&](TFrmAverbacao& f) {
             novo(f, "V");
             f.QZ_ComboSelecao_Motivo->setCurrentIndex(1);
             f.QZ_DateEdit_DataMotivo->DefineData(hoje);
             f.QZ_MaskEdit_ProcessoJudicial->setText("0801234-56.2021.8.12.0001");
             f.QZ_CheckBox_ImprimirNaCertidao->setChecked(true);
             EXPECT_TRUE(grava(f).contains("Dados gravados com sucesso!")) << Textos().join("|").toStdString();
             EXPECT_EQ(Numeros(f, "NUMAVERBANASC"), QStringList({"1", "2", "3", "4"}));
             // The database writes a date cast to text as year-month-day, which is the format
             // given to the expected value.
             EXPECT_EQ(Escalar("SELECT PROCESSOJUDICIAL || '|' || IMPRIME_NA_CERTIDAO || '|' || "
                               "CAST(DATA_MOTIVO AS VARCHAR(10)) FROM AVERBANASC WHERE CODNASCIMENTO = 41 AND "
                               "NUMAVERBANASC = 4")
                           .toString(),
                       "0801234-56.2021.8.12.0001|S|" + hoje.Data().toString("yyyy-MM-dd"));
         }},
    };
    NaAverbacao("Nascimento", [&](TFrmAverbacao& f) {
        for (const TPasso& p : passos) {
            SCOPED_TRACE(p.caso);
            p.faz(f);
        }
    });

    // Opened with a key that is no number and a date that is no date: nothing
    // listed, and the entry's date is the server's day.
    m_NoForm = [&](TFrmAverbacao& f) {
        // The key X41 is not a number and becomes 0, and 31/02/2021 does not exist and gives way
        // to today. The form still opens, but on no entry.
        EXPECT_EQ(f.gv_Chave, 0);
        EXPECT_EQ(f.gv_Data_Registro, hoje);
        EXPECT_TRUE(f.CDSConsulta().Vazio());
    };
    EXPECT_TRUE(AbreAverbacaoRegistro("TFrmAverbaNascimento", {"CODNASCIMENTO=X41", "DATAREGISTRO=31/02/2021", "NOME=A"}));
    // One opening came from the steps above and one from the direct call, which proves that the
    // callback with the bad key really ran.
    EXPECT_EQ(m_Abertos, 2);
}

// The Livro E form by the kind of its entry.
TEST_F(FrmAverbacaoPrograma, ALivroEEntryOfItsOwnKindHasNoMotiveAndNoSircWhileATranscriptionHasItsKinds)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Averbacao("AVERBALIVROE", "CODLIVROE", 51, "V", "PRIMEIRA");
    // The kind defaults to "LIVRO E" here, so the form must offer no motive and refuse the SIRC
    // control with a message before any dialog opens.
    NaAverbacao("LivroE", [&](TFrmAverbacao& f) {
        EXPECT_EQ(f.gv_TipoRegLivroE, "LIVRO E");
        EXPECT_FALSE(f.BtnTextoPadronizado->isVisible());
        Gravador().Limpa();
        f.ControledeenvioaoSIRC1->trigger();
        EXPECT_EQ(Textos(), QStringList({"Tipo de Registro não é enviado ao SIRC."}));
        EXPECT_FALSE(m_Janelas.contains("TFrmSIRC_DataEnvio"));
        f.ActnIncluir->trigger();
        EXPECT_EQ(f.QZ_ComboSelecao_Motivo->count(), 0);
        EXPECT_FALSE(f.QZ_ComboSelecao_Motivo->isEnabled());
        EXPECT_FALSE(f.QZ_DateEdit_DataMotivo->isEnabled());
        f.QZ_DateEdit_Averbacao->DefineData(DataServidor::Valor().ParteData());
        // This save passes without a motive, whereas the birth form refuses one. The row is then
        // checked to hold NULL in both motive columns, not an empty text.
        f.mmAverbacao->setPlainText("AVERBA-SE A REVOGAÇÃO DA EMANCIPAÇÃO");
        Gravador().Limpa();
        f.ActnGravar->trigger();
        EXPECT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    });
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM AVERBALIVROE WHERE CODLIVROE = 51 AND NUMAVERBALIVROE = 2 AND MOTIVO IS "
                      "NULL AND DATA_MOTIVO IS NULL")
                  .toInt(),
              1);

    // The stored entry stays the same between the two openings. What changes is the kind in the
    // opener's lines, so it is those lines that decide the motives offered.
    m_TipoLivroE = QStringLiteral("NASCIMENTO");
    NaAverbacao("LivroE", [&](TFrmAverbacao& f) {
        f.ActnIncluir->trigger();
        // The expected list is the placeholder followed by the birth annotations' motives in their
        // own order, written as code, " | " and description.
        QStringList nascimento{"#@$ | < Selecione >"};
        for (const auto& m : TMotivosSIRC::GetInstance().AverbaNasc())
            nascimento << m->CODMOTIVO + " | " + m->DESCRICAO;
        EXPECT_EQ(f.QZ_ComboSelecao_Motivo->Values(), nascimento);
        f.QZ_DateEdit_Averbacao->DefineData(DataServidor::Valor().ParteData());
        f.mmAverbacao->setPlainText("TEXTO");
        Gravador().Limpa();
        f.ActnGravar->trigger();
        // With motives on offer, the check that refuses a save without one applies again, as in
        // the birth form.
        EXPECT_EQ(Textos(), QStringList({"Informe o Motivo"}));
        Gravador().Responde(RESP_SIM);
        f.ActnCancelar->trigger();
    });
}

// A clerk's stamp of annotation 2 of death 17: the statement the office
// expects, with the form's audit row in the same transaction.
TEST_F(FrmAverbacaoPrograma, TheSircControlStampsTheAnnotationWithItsAuditRowBothOrNeither)
{
    EntraEscrevente("ActnRegistroObito", "FrmRegistroObito", "ActnAverbaObito", "FrmAverbaObito",
                    {"ControledeenvioaoSIRC1"});
    // Today is set to 10 March 2021, so the sending dates used below, 4 and 5 March, are already
    // past.
    DataServidor::Define(TDateTime::DeData(QDate(2021, 3, 10)));
    Averbacao("AVERBAOBITOS", "CODOBITO", 17, "V", "PRIMEIRA");
    Averbacao("AVERBAOBITOS", "CODOBITO", 17, "V", "SEGUNDA");
    // The filter covers table, alias, key, form, operation, user and computer, so a row with any
    // of these wrong is not found. The query ends in its ORDER BY: as it stands the oldest row
    // comes first, and adding " DESC" gives the newest.
    const QString auditoria = "SELECT INFORMACAO FROM UC_AUDITORIA WHERE TABELA = 'OBITO' AND APELIDO_AUDITORIA = "
                              "'AVERBAOBITO' AND CHAVE = 'CODOBITO = 17' AND FORMULARIO = 'FrmRegistroObito' AND "
                              "OPERACAO = 'ALTERAÇÃO' AND UCIDUSER = 5 AND COMPUTADOR = '" +
                              TInfoConexao::NomeComputador + "' ORDER BY ID_AUDITORIA";
    // Both columns are joined into one text with NULL spelled out. The mark %1 is the annotation
    // number, so the same query checks the stamped annotation and its neighbour.
    const QString carimbo = "SELECT COALESCE(CAST(ENVIADO_SIRC AS VARCHAR(10)), 'NULL') || '|' || "
                            "COALESCE(ALTERADO_SIRC, 'NULL') FROM AVERBAOBITOS WHERE CODOBITO = 17 AND "
                            "NUMAVERBAOBITO = %1";
    NaAverbacao("Obito", [&](TFrmAverbacao& f) {
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBAOBITO", 2));
        // "Não enviado" is unticked before the date is given, since ticking it stands for having
        // no sending date at all.
        m_Sirc = [](TFrmSIRC_DataEnvio& d) {
            EXPECT_EQ(d.QZ_TextEdit_Tipo->text(), "Averbação/Anotação/Retificação de Óbito");
            d.QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
            d.QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate(2021, 3, 4)));
            d.QZ_CheckBox_AtualizadoSIRC->setChecked(true);
            Foto(d, "TFrmSIRC_DataEnvio_averbacao_obito");
        };
        f.ControledeenvioaoSIRC1->trigger();
        // The statement names both the entry and the annotation number. With the entry alone,
        // annotation 1 would be stamped as well, which the check of its "NULL|N" below would
        // catch.
        EXPECT_EQ(m_Script, "UPDATE AVERBAOBITOS SET ENVIADO_SIRC = '2021/03/04', ALTERADO_SIRC = 'S' WHERE "
                            "(CODOBITO = 17) AND (NUMAVERBAOBITO = 2)");
        EXPECT_EQ(Escalar(carimbo.arg(2)).toString(), "2021-03-04|S") << Textos().join("|").toStdString();
        EXPECT_EQ(Escalar(carimbo.arg(1)).toString(), "NULL|N");
        // The grid has to show the new stamp without the form being reopened.
        EXPECT_EQ(f.CDSConsulta().CampoPorNome("ALTERADO_SIRC").ComoTexto(), "S");
        EXPECT_EQ(Escalar(auditoria).toString(),
                  "Controle SIRC averbação nº 2 CODOBITO = 17 Data Envio SIRC: 04/03/2021  -  Atualizado SIRC = S");

        // "Não enviado ao SIRC" empties both stamps; the text follows the key directly.
        m_Sirc = [](TFrmSIRC_DataEnvio& d) { d.QZ_CheckBox_NaoEnviadoSIRC->setChecked(true); };
        // Annotation 2 is made current again before the second stamp, so the test does not depend
        // on where the first one left the grid.
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBAOBITO", 2));
        f.ControledeenvioaoSIRC1->trigger();
        EXPECT_EQ(Escalar(carimbo.arg(2)).toString(), "NULL|N");
        EXPECT_TRUE(f.CDSConsulta().CampoPorNome("ENVIADO_SIRC").Nulo());
        EXPECT_EQ(Escalar(auditoria + " DESC").toString(),
                  "Controle SIRC averbação nº 2 CODOBITO = 17Não enviado ao SIRC");

        // An audit row the database refuses takes the stamp with it.
        Sql("CREATE EXCEPTION E_SEM_AUDITORIA 'auditoria recusada'");
        // The trigger rejects any insert into the audit table, so the failure comes after the form
        // has decided to stamp. The stamp must then be undone with it: neither the table nor the
        // grid may show 5 March.
        Sql("CREATE TRIGGER TG_SEM_AUDITORIA FOR UC_AUDITORIA BEFORE INSERT AS BEGIN EXCEPTION E_SEM_AUDITORIA; END");
        m_Sirc = [](TFrmSIRC_DataEnvio& d) {
            d.QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
            d.QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate(2021, 3, 5)));
        };
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBAOBITO", 2));
        Gravador().Limpa();
        f.ControledeenvioaoSIRC1->trigger();
        EXPECT_EQ(Escalar(carimbo.arg(2)).toString(), "NULL|N");
        EXPECT_TRUE(f.CDSConsulta().CampoPorNome("ENVIADO_SIRC").Nulo());
        EXPECT_TRUE(Textos().join("|").contains("auditoria recusada")) << Textos().join("|").toStdString();
        // Dropped while the form is still open, so that nothing done afterwards runs into a
        // refused audit row.
        Sql("DROP TRIGGER TG_SEM_AUDITORIA");
        m_Sirc = nullptr;
    });
}

// Deleting under the level-40 release: refused, nothing changes; granted, the
// row goes with the audit rows (a death's two).
TEST_F(FrmAverbacaoPrograma, ADeletionUnderTheReleaseRemovesTheAnnotationWithItsAuditRows)
{
    Sql("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = 40");
    EntraEscrevente("ActnRegistroObito", "FrmRegistroObito", "ActnAverbaObito", "FrmAverbaObito",
                    {"ExcluirAverbacao"});
    Averbacao("AVERBAOBITOS", "CODOBITO", 17, "V", "PRIMEIRA");
    // The apostrophe checks that the content reaches the audit text unchanged. In the count below
    // it appears doubled because it stands inside a SQL literal.
    Averbacao("AVERBAOBITOS", "CODOBITO", 17, "V", "SEGUNDA D'ÁVILA");
    // Counts rows that match the complete expected text, so a row with another number or a cut
    // content is not counted.
    const QString linhas = "SELECT COUNT(*) FROM UC_AUDITORIA WHERE OPERACAO = 'EXCLUSÃO' AND TABELA = 'OBITO' AND "
                           "APELIDO_AUDITORIA = 'AVERBAOBITO' AND CHAVE = 'CODOBITO = 17' AND FORMULARIO = "
                           "'FrmRegistroObito' AND UCIDUSER = 5 AND INFORMACAO = 'Exclusão de averbação nº 2 "
                           "CODOBITO = 17 Conteúdo averbação: SEGUNDA D''ÁVILA'";
    NaAverbacao("Obito", [&](TFrmAverbacao& f) {
        // The clerk was given the deletion as the single item of this form, so it must be enabled
        // before the rest of the test means anything.
        EXPECT_TRUE(f.ActnExcluirAverbacao->isEnabled());
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBAOBITO", 2));
        // The clerk says no: nothing is asked of a supervisor.
        Gravador().Responde(RESP_NAO);
        f.ActnExcluirAverbacao->trigger();
        EXPECT_TRUE(m_Pedidos.isEmpty());
        // The clerk now confirms but the supervisor refuses. One request is recorded, both
        // annotations stay listed and no audit row is written.
        m_Libera = false;
        Gravador().Responde(RESP_SIM);
        f.ActnExcluirAverbacao->trigger();
        ASSERT_EQ(m_Pedidos.size(), 1) << Textos().join("|").toStdString() << m_Janelas.join(",").toStdString();
        EXPECT_TRUE(m_Pedidos[0].contains("/IEXCLUSÃO DE AVERBAÇÃO DE ÓBITO")) << m_Pedidos[0].toStdString();
        EXPECT_EQ(Numeros(f, "NUMAVERBAOBITO"), QStringList({"1", "2"}));
        EXPECT_EQ(Escalar(linhas).toInt(), 0);

        m_Libera = true;
        // The listing above moved the grid to the first row. Without this step the deletion would
        // hit annotation 1.
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBAOBITO", 2));
        Gravador().Limpa();
        Gravador().Responde(RESP_SIM);
        f.ActnExcluirAverbacao->trigger();
        // Only the start of the message is compared, and only the last message, because the text
        // goes on with advice about the seal.
        EXPECT_TRUE(Textos().last().startsWith("Averbação excluída com sucesso.\r\nCaso tenha sido gerado o selo"))
            << Textos().join("|").toStdString();
        EXPECT_EQ(Numeros(f, "NUMAVERBAOBITO"), QStringList({"1"}));
    });
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM AVERBAOBITOS WHERE CODOBITO = 17").toInt(), 1);
    // The refused attempts added nothing, so both rows come from the single deletion that went
    // through.
    EXPECT_EQ(Escalar(linhas).toInt(), 2);
}

// The maker's support user deletes no annotation of a birth, death or
// marriage, but may delete one of the Livro E under the release; the first
// administrator, as every id from 999999998 up, leaves no audit row.
TEST_F(FrmAverbacaoPrograma, TheSupportUserDeletesOnlyALivroEAnnotation)
{
    Sql("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = 40");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Averbacao("AVERBANASC", "CODNASCIMENTO", 41, "V", "PRIMEIRA");
    Averbacao("AVERBALIVROE", "CODLIVROE", 51, "V", "PRIMEIRA");
    // The release is granted in advance, so a deletion that does not happen is stopped by the rule
    // about the user and not by a refusal.
    m_Libera = true;
    // The real id is kept so it can be put back. The forms are opened and closed as the
    // administrator, and only the deletion itself runs under the support user's id.
    const int administrador = TUsuarioLogado::UCIdUser;
    for (const char* tipo : {"Nascimento", "LivroE"}) {
        SCOPED_TRACE(tipo);
        NaAverbacao(tipo, [&](TFrmAverbacao& f) {
            TUsuarioLogado::UCIdUser = 999999998;
            Gravador().Limpa();
            Gravador().Responde(RESP_SIM);
            f.ActnExcluirAverbacao->trigger();
            TUsuarioLogado::UCIdUser = administrador;
            if (QString(tipo) == "Nascimento") {
                EXPECT_EQ(Textos(), QStringList({"ATENÇÃO!\r\nUsuário QUORVANTE não pode excluir averbação."}));
                // The birth is refused before a supervisor is asked. m_Pedidos is not cleared
                // between the two kinds, so the single request expected for the Livro E also
                // relies on the birth having added none.
                EXPECT_TRUE(m_Pedidos.isEmpty());
            } else {
                EXPECT_EQ(m_Pedidos.size(), 1);
            }
        });
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM AVERBANASC WHERE CODNASCIMENTO = 41").toInt(), 1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM AVERBALIVROE WHERE CODLIVROE = 51").toInt(), 0);
    // One annotation was in fact deleted, so zero rows here show that the deletion under id
    // 999999998 went unaudited.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE OPERACAO = 'EXCLUSÃO'").toInt(), 0);
}

// The birth form: no seal for an anotação however its type is written, the
// act of an averbação, a standard text after one blank and the print.
TEST_F(FrmAverbacaoPrograma, TheBirthFormSealsOnlyAnAverbacaoAppendsAStandardTextAndPrints)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Averbacao("AVERBANASC", "CODNASCIMENTO", 41, "V", "PRIMEIRA");
    Averbacao("AVERBANASC", "CODNASCIMENTO", 41, "N", TEXTO_LONGO);
    // Two standard texts that differ in module and field. The birth form must offer the first and
    // leave the death's out.
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, TEXTO, MODULO, OBJETOCAMPO) VALUES (1, 'CONFORME MANDADO JUDICIAL.', 'N', "
        "'SPDBTNAVERBANASC')");
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, TEXTO, MODULO, OBJETOCAMPO) VALUES (2, 'TEXTO DE ÓBITO.', 'O', "
        "'BTBTNAVERBAOBITO')");
    TAbridorGravador abridor;
    // The recorder takes the place of the program that would open the document and keeps the file
    // paths, which are read after the form has closed.
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    // The folder is created empty, so the first print fails for want of the template and not of
    // the folder.
    QDir().mkpath(modelos);
    NaAverbacao("Nascimento", [&](TFrmAverbacao& f) {
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBANASC", 2));
        for (const char* tipo : {"Anotação", "anotação", "ANOTAÇÃO"}) {
            SCOPED_TRACE(tipo);
            // The type is rewritten in the grid's dataset to try three spellings. The comparison
            // must ignore case for accented letters too, as "ANOTAÇÃO" and "anotação" differ in Ç
            // and Ã.
            f.CDSConsulta().Edita();
            f.CDSConsulta().CampoPorNome("TIPO_AVERB_ANOT").DefineValor(QString::fromUtf8(tipo));
            f.CDSConsulta().Grava();
            Gravador().Limpa();
            m_Janelas.clear();
            f.BtnSIG_EX->click();
            EXPECT_EQ(Textos(), QStringList({"Anotãção não requer selo."}));
            // The list was emptied just before the click, so this shows that no window opened for
            // that spelling.
            EXPECT_TRUE(m_Janelas.isEmpty());
        }
        // Annotation 1 is an averbação. The same button now opens the act selection, and the act
        // is stored with number 1.
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBANASC", 1));
        f.BtnSIG_EX->click();
        EXPECT_TRUE(m_Janelas.contains("TfrmSelecaoAto"));
        EXPECT_EQ(Escalar("SELECT NUM_AVERBACAO FROM ATOS_MOV_REG WHERE CODNASCIMENTO = 41").toInt(), 1);

        // The standard texts of the birth annotations only, after one blank.
        f.ActnIncluir->trigger();
        f.mmAverbacao->setPlainText("AVERBA-SE");
        // The search window runs its own loop: it is answered once it is up.
        QStringList oferecidos;
        // The click below does not return until the search window closes, so the answer must come
        // from a timer that fires inside that window's own loop.
        auto* espera = new QTimer(&f);
        QObject::connect(espera, &QTimer::timeout, [&oferecidos, espera] {
            if (auto* c = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget())) {
                // Stopped before choosing, so a further tick during the choice cannot answer the
                // window a second time.
                espera->stop();
                oferecidos = EscolheNaConsulta(*c, "CONFORME MANDADO JUDICIAL.");
            }
        });
        espera->start(10);
        f.BtnTextoPadronizado->click();
        // Needed when the window never came up: the timer belongs to the form and would go on
        // ticking with a reference to a list that ends with this callback.
        espera->stop();
        EXPECT_EQ(oferecidos, QStringList({"CONFORME MANDADO JUDICIAL."}));
        EXPECT_EQ(f.mmAverbacao->toPlainText(), "AVERBA-SE CONFORME MANDADO JUDICIAL.");
        // The insertion is cancelled so that the form is back on the stored annotations before one
        // of them is chosen for printing.
        Gravador().Responde(RESP_SIM);
        f.ActnCancelar->trigger();

        // The print: a missing template opens nothing; one in another letter case is found.
        ASSERT_TRUE(VaiParaNumero(f, "NUMAVERBANASC", 2));
        Gravador().Limpa();
        f.ActnListar->trigger();
        EXPECT_TRUE(abridor.arquivos.isEmpty());
        ASSERT_EQ(Textos().size(), 1);
        EXPECT_TRUE(Textos()[0].endsWith(" não foi localizado na pasta Modelos.")) << Textos()[0].toStdString();
        // The template is written under a lower-case name after the first print missed it. Its one
        // paragraph is a field between brackets, which shows where the inserted text begins and
        // ends.
        DocxTeste::Grava(modelos + "averbacao_nasc.dot", DocxTeste::Paragrafo({"[#AVERBAÇÃO#]"}), {}, true);
        Gravador().Limpa();
        f.ActnListar->trigger();
        // No message at all is expected from a print that worked.
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    });
    // Two prints were asked for and one file was opened, so the attempt without a template handed
    // nothing to the opener.
    ASSERT_EQ(abridor.arquivos.size(), 1);
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(abridor.arquivos[0]));
    // The brackets come from the template. Between them stand the annotation number, the text with
    // its three lines kept apart, and the place with the annotation's own date: 2021-03-04, the
    // default of Averbacao, printed as 04/03/2021.
    EXPECT_EQ(lido.TextoCorpo().trimmed(), "[Averbação Nº 2\n" + QString(TEXTO_LONGO).replace("\r\n", "\n") +
                                               "\nCampo Grande-MS, 04/03/2021]");
}

}  // namespace
