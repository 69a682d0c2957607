// The persons and companies register under the offscreen platform, driven by
// its widgets' names, saving into a real database.
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/clientes/FrmClientes.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "registers/clientes/JanelasCliente.h"
#include "registers/pessoas/ClienteCTR.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/registers/FormCadastroTeste.h"
#include "tests/support/ServidorCep.h"
#include "users/control/LeitorBiometrico.h"
#include "core/system/ArquivoIni.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "registers/pessoas/RedacaoQualificacao.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/validadores/ValidadorCEP.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A window registered under another form's class name: it keeps what it was
// handed and answers what the test put in p_Respostas.
class TJanelaFalsa : public QDialog {
public:
    // The name is passed in because one class stands for three windows, and the created object
    // cannot otherwise tell which of them was requested.
    explicit TJanelaFalsa(QString p_Classe)
        : classe(std::move(p_Classe))
    {
    }
    QString classe;
};

// Runs the clients form against three stored persons and two functions. Windows that the form
// opens by class name are replaced by TJanelaFalsa: the installed modal handler writes what the
// form handed over into abertas, puts respostas into the window and returns at once. Altera and
// Inclui bring the form to a known state from wherever the test left it, Grava reports whether a
// save succeeded, and Cliente reads the stored row. New clients are numbered from 21.
class FrmClientesTest : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        // A fixed server date makes the stored registration date predictable, and it is also the
        // date that the CPF query test expects to be rejected as a birth date.
        TInfoConexao::DataServidor = TDateTime::DeData(QDate(2025, 6, 10));
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
        Sql("INSERT INTO FUNCAO (CODFUNCAO, DESCRICAO, PROCURADOR) VALUES (1, 'SÓCIO', 'N')");
        Sql("INSERT INTO FUNCAO (CODFUNCAO, DESCRICAO, PROCURADOR) VALUES (2, 'PROCURADOR', 'S')");
        Pessoa(10, "ANA MARIA", "S", "52998224725");
        Pessoa(11, "BRUNO COSTA", "S", "11144477735");
        Pessoa(12, "CARLOS LIMA", "S", "39053344705");
        // Leaves a gap after the planted keys 10 to 12, so the first client included in a test
        // gets 21 and the second 22.
        Sql("SET GENERATOR CODCLIENTE_GEN TO 20");
        TFrmClientes::Registra();
        // The name is captured by value because the creator runs later, when the loop variable no
        // longer exists.
        for (const QString& c : {JanelasCliente::CLASSE_FOTO, JanelasCliente::CLASSE_CONSULTA_CPF,
                                 JanelasCliente::CLASSE_CONSULTA_CNPJ})
            RegistraClasseFormulario(c, [c] { return static_cast<QWidget*>(new TJanelaFalsa(c)); });
        // The input is read before the answers are written, so abertas shows what the form sent
        // and not what the test replies. The cast assumes a TJanelaFalsa; a test that opens
        // another window must install its own handler.
        DefineExibeModal([this](QDialog& p_Janela) {
            auto& j = static_cast<TJanelaFalsa&>(p_Janela);
            QStringList entradas;
            for (const QByteArray& nome : j.dynamicPropertyNames())
                entradas << QString::fromLatin1(nome) + '=' + j.property(nome).toString();
            // Sorting makes the recorded text independent of the order in which the form set the
            // properties.
            entradas.sort();
            abertas << j.classe + ':' + entradas.join(',');
            for (auto it = respostas.cbegin(); it != respostas.cend(); ++it)
                j.setProperty(it.key().toLatin1().constData(), it.value());
            // The window is accepted in every case. Whether the form takes anything from it is
            // decided by the Capturar property.
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The handler refers to this fixture, so it must be removed before the fixture is
        // destroyed.
        DefineExibeModal(nullptr);
        TTesteFormCadastro::TearDown();
    }
    // Adds a person living in DOURADOS. Code and name are used twice, so client 11 lives at Rua
    // BRUNO COSTA, number 11, and the origin of a copied address can be recognised. The name goes
    // into the SQL unescaped and must contain no apostrophe.
    void Pessoa(int p_Codigo, const char* p_Nome, const char* p_EstadoCivil, const char* p_CPF)
    {
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADOCIVIL, SEXO, CPF, "
                           "MESMOENDERECOCONJUGE, REGIMECASAMENTO, ANTERIORLEI, PROFISSAO, ENDERECO, NUMPREDIO, "
                           "CODCIDADE, DATACADASTRO) VALUES (%1, '%2', 'F', '%3', 'M', '%4', 'N', 'P', 'N', 'PEDREIRO', "
                           "'Rua %2', '%1', 2, '2024-01-02')")
                .arg(p_Codigo)
                .arg(QString::fromUtf8(p_Nome), QString::fromLatin1(p_EstadoCivil), QString::fromLatin1(p_CPF)));
    }
    TFrmClientes& Abre() { return static_cast<TFrmClientes&>(TTesteFormCadastro::Abre(std::make_unique<TFrmClientes>())); }
    // Valid only after Abre, since it dereferences the form the base class holds.
    TFrmClientes& Form() const { return static_cast<TFrmClientes&>(*m_Form); }

    // Back to the search page, giving up an inclusion or alteration under way.
    void VoltaParaConsulta()
    {
        if (Form().go_Operacao == opConsulta)
            return;
        // The answer must be queued before the trigger, because cancelling asks its question while
        // the action is still running.
        Gravador().Responde(RESP_SIM);
        Form().ActnCancelar->trigger();
        // A failed assertion in a helper leaves the helper, not the test that called it.
        ASSERT_EQ(Form().go_Operacao, opConsulta);
    }
    // The record opened for alteration, as from the search grid.
    void Altera(int p_Codigo)
    {
        TFrmClientes& f = Form();
        // An edit still open is given up first; this is how a test reloads the stored values after
        // a refused save.
        VoltaParaConsulta();
        f.ExibePagina(peGrid, nullptr);
        TDataSetMemoria& ds = f.CDSConsulta();
        // The form's own select is used, so the grid gets the columns it expects, narrowed to one
        // row by the key.
        ds.DefineTextoComando(f.gv_SQLConsulta_Select + ' ' + f.gv_SQLConsulta_From +
                              QStringLiteral(" WHERE CODCLIENTE = ") + QString::number(p_Codigo));
        ds.Abre();
        ASSERT_EQ(ds.QuantidadeRegistros(), 1);
        // The row is made current in the grid as a user's click would do, so that the alteration
        // has a selected client to open.
        f.cxGrdConsulta->setCurrentIndex(f.cxGrdConsulta->model()->index(0, 0));
        f.ActnAlterar->trigger();
        ASSERT_EQ(f.go_Operacao, opEdicao);
    }
    void Inclui(const QString& p_Tipo)
    {
        VoltaParaConsulta();
        Form().ActnIncluir->trigger();
        ASSERT_EQ(Form().go_Operacao, opInclusao);
        // The type comes after the inclusion has started, since it is a choice made on the new
        // record and switches the fields of persons and companies.
        Form().RdGrpTipoCliente->DefineCodigo(p_Tipo);
    }
    // Answers already queued stay for the save's questions.
    bool Grava()
    {
        Gravador().mensagens.clear();
        Gravador().caixas.clear();
        Form().ActnGravar->trigger();
        // The action returns nothing, so success is recognised by its message. A question asked
        // during the save may stand before it in the list.
        for (const auto& m : Gravador().mensagens)
            if (m.texto == "Dados gravados com sucesso!")
                return true;
        return false;
    }
    // Messages come before boxes whatever the order in which they appeared, so the index into this
    // list is chronological only within one kind.
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        for (const auto& c : Gravador().caixas)
            t << c.texto;
        return t;
    }
    // Gives the columns of one client joined by |, with NULL shown as <nulo>. The column list is
    // pasted into the statement as it is.
    QString Cliente(int p_Codigo, const char* p_Colunas) const
    {
        return Linha(QStringLiteral("SELECT %1 FROM CLIENTE WHERE CODCLIENTE = %2").arg(QString::fromLatin1(p_Colunas)).arg(p_Codigo));
    }
    // Fills in the marriage on the screen and saves nothing. The civil state comes first because
    // it opens the spouse page to which the other controls belong.
    void Casado(int p_Conjuge, bool p_MesmoEndereco)
    {
        TFrmClientes& f = Form();
        f.QZ_ComboSelecao_EstadoCivil->SetTexto("C", 0);
        f.PnlPesquisaConjuge->MostraDados(QString::number(p_Conjuge));
        f.RdGrpRegimeBens->DefineCodigo("U");
        f.RdGrpAnteriorLei6515->DefineCodigo("S");
        f.QZ_TextEdit_AnotacaoRegimeBens->setText("PACTO NO LIVRO 3");
        // setChecked emits no clicked signal. The test of the address helpers uses click()
        // instead, where ticking the box has to fetch the spouse's address.
        f.QZ_CheckBox_MesmoEndereco->setChecked(p_MesmoEndereco);
    }

    // One entry for each window opened, as class:property=value with the properties in
    // alphabetical order.
    QStringList abertas;
    // Properties written into a window as it opens. While this is empty, the window behaves as if
    // it had been closed without capturing.
    QMap<QString, QVariant> respostas;
};

TEST_F(FrmClientesTest, APersonAndACompanyAreSavedEachWithOnlyItsOwnFields)
{
    TFrmClientes& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Clientes");
    EXPECT_EQ(f.LblTitulo->text(), "CLIENTES");
    EXPECT_EQ(f.PgCntrlCliente->currentWidget(), f.TbShtEndereco);

    Inclui("F");
    EXPECT_EQ(f.LblEdtCodigo->text(), "21");
    // isVisibleTo asks whether the group would show if the form did, so the result does not depend
    // on the window being on screen.
    EXPECT_TRUE(f.GrpBxPessoaFisica->isVisibleTo(&f));
    EXPECT_FALSE(f.QZ_ValidadorDoc_CNPJ->isEnabled());
    f.QZ_TextEdit_Nome->setText("DÉBORA D'ÁVILA");
    f.QZ_ValidadorDoc_CPF->DefineTexto("12345678909");
    f.QZ_ComboSelecao_Sexo->SetTexto("F", 0);
    f.QZ_TextEdit_Profi->setText("ADVOGADA");
    // A leap day checks that a real but unusual date passes through the edit and the table
    // unchanged.
    f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(1980, 2, 29)));
    f.QZ_TextEdit_Endereco->setText("Rua das Flores");
    f.QZ_TextEdit_Numero->setText("12");
    f.PnlPesquisaCidadeResidencia->MostraDados("1");
    f.QZ_TextEdit_NomeMae->setText("MARTA");
    f.QZ_CheckBox_PessoaExpPolit->setChecked(true);
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // The civil state was not touched, so the S comes from the form's default. The registration
    // date is the server date fixed in SetUp, and no CNPJ is stored for a person.
    EXPECT_EQ(Cliente(21, "TIPOCLIENTE, NOME, CPF, CNPJ, SEXO, ESTADOCIVIL, PROFISSAO, DATANASCIMENTO, ENDERECO, "
                          "CODCIDADE, NOMEMAE, EXPOSTO_POLITICO, CODCLIENTE_1, DATACADASTRO"),
              "F|DÉBORA D'ÁVILA|12345678909|<nulo>|F|S|ADVOGADA|1980-02-29|Rua das Flores|1|MARTA|S|<nulo>|2025-06-10");
    // The audit identifies the record by its key as text, CODCLIENTE = 21, so the key must be
    // known by the time that row is written.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CLIENTE' AND CHAVE = 'CODCLIENTE = 21' AND "
                      "OPERACAO = 'INCLUSÃO'")
                  .toInt(),
              1);

    Inclui("J");
    EXPECT_FALSE(f.GrpBxPessoaFisica->isVisibleTo(&f));
    EXPECT_TRUE(f.GrpBxPessoaJuridica->isVisibleTo(&f));
    EXPECT_FALSE(f.QZ_ValidadorDoc_CPF->isEnabled());
    EXPECT_FALSE(f.GrpBxDocumentosPessoaFisica->isEnabled());
    f.QZ_TextEdit_Nome->setText("CONSTRUTORA ALFA LTDA");
    f.QZ_ValidadorDoc_CNPJ->DefineTexto("11222333000181");
    f.QZ_TextEdit_JuntaComercialNome->setText("JUCEMS");
    f.QZ_TextEdit_JuntaComercialRegistro->setText("54200012345");
    f.QZ_DateEdit_JuntaComercialRegistro->DefineData(TDateTime::DeData(QDate(2010, 5, 3)));
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // Sex, civil state and profession must be NULL for a company, although the controls for sex
    // and civil state keep a default value even when they do not apply.
    EXPECT_EQ(Cliente(22, "TIPOCLIENTE, NOME, CPF, CNPJ, SEXO, ESTADOCIVIL, PROFISSAO, NOMEJUNTACOM, NUMJUNTACOM, "
                          "DATAREGJUNTACOM"),
              "J|CONSTRUTORA ALFA LTDA|<nulo>|11222333000181|<nulo>|<nulo>|<nulo>|JUCEMS|54200012345|2010-05-03");
}

TEST_F(FrmClientesTest, ADateThatDoesNotExistIsRefusedAndTheStoredDateStays)
{
    Sql("UPDATE CLIENTE SET DATANASCIMENTO = '1980-03-15' WHERE CODCLIENTE = 10");
    TFrmClientes& f = Abre();
    // The first date is complete but not in the calendar; the second lacks its year. Both must be
    // refused, and neither may be taken for an empty date, which would erase the stored one.
    for (const char* digitado : {"31/02/1980", "15/03/    "}) {
        SCOPED_TRACE(digitado);
        Altera(10);
        EXPECT_EQ(f.QZ_DateEdit_DataNascimento->Data(), TDateTime::DeData(QDate(1980, 3, 15)));
        // The raw text is put into the edit as typing would leave it, since DefineData can hand
        // over only a date value.
        f.QZ_DateEdit_DataNascimento->setText(QString::fromLatin1(digitado));
        EXPECT_FALSE(Grava());
        EXPECT_EQ(Textos(), QStringList{"Data inválida."});
        // The mask tests the error flag alone, so other flags on the same message do not matter.
        EXPECT_EQ(Gravador().mensagens[0].flags & MSG_ERRO, MSG_ERRO);
        EXPECT_EQ(f.go_Operacao, opEdicao);
        EXPECT_EQ(Cliente(10, "DATANASCIMENTO"), "1980-03-15");
    }
    // Emptied on purpose, the date is erased as asked.
    f.QZ_DateEdit_DataNascimento->DefineData(TDateTime());
    // The form is still editing client 10 after the last refusal, so the save follows without
    // opening the record again.
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    EXPECT_EQ(Cliente(10, "DATANASCIMENTO"), "<nulo>");
}

TEST_F(FrmClientesTest, ABadCPFStopsTheSaveAndADuplicateOneAsksBeforeIncludingAnother)
{
    TFrmClientes& f = Abre();
    Inclui("F");
    f.QZ_TextEdit_Nome->setText("FULANO");
    // The number 123456789 takes the check digits 09, as in the valid CPF used by other tests;
    // ending in 00 it fails the check.
    f.QZ_ValidadorDoc_CPF->DefineTexto("12345678900");
    f.QZ_ValidadorDoc_CPF->Verifica();
    Gravador().Limpa();
    EXPECT_FALSE(f.ValidaDocumentoSaida(f.QZ_ValidadorDoc_CPF));
    // The refused exit leaves this flag set, which tells a save already on its way to stop.
    EXPECT_TRUE(f.gv_AbortarGravar);
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Textos().contains("Nº de CPF incorreto.")) << Textos().join(" / ").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CLIENTE WHERE NOME = 'FULANO'").toInt(), 0);
    EXPECT_EQ(f.go_Operacao, opInclusao);

    // ANA MARIA's CPF: "Não" keeps the record unsaved, "Sim" includes the second person.
    f.QZ_ValidadorDoc_CPF->DefineTexto("52998224725");
    f.QZ_ValidadorDoc_CPF->Verifica();
    Gravador().Limpa();
    // The question is asked inside ValidaDocumentoSaida, so its answer has to be waiting before
    // the call.
    Gravador().Responde(RESP_NAO);
    EXPECT_FALSE(f.ValidaDocumentoSaida(f.QZ_ValidadorDoc_CPF));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Já existe um Cliente cadastrado para este CPF.\r\nCódigo: 10"));
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    EXPECT_TRUE(f.ValidaDocumentoSaida(f.QZ_ValidadorDoc_CPF));
    // The field refused before still has the focus: the save's own exit from it asks again.
    EXPECT_TRUE(f.QZ_ValidadorDoc_CPF->hasFocus());
    // One answer is used for one question, so the Sim given to the exit above does not serve for
    // the save.
    Gravador().Responde(RESP_SIM);
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // The question stands before the success message, which shows that it was asked during the
    // save itself.
    EXPECT_TRUE(Textos()[0].startsWith("Já existe um Cliente cadastrado para este CPF."));
    // ANA MARIA and FULANO now share the CPF: a duplicate is a matter for confirmation and not
    // forbidden by the table.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CLIENTE WHERE CPF = '52998224725'").toInt(), 2);

    // The person's own CPF is no duplicate when it is altered.
    Sql("DELETE FROM CLIENTE WHERE CODCLIENTE = 21");
    // With FULANO removed, the one row holding this CPF is the record being altered, and the
    // search for duplicates must leave it out.
    Altera(10);
    f.QZ_ValidadorDoc_CPF->Verifica();
    Gravador().Limpa();
    EXPECT_TRUE(f.ValidaDocumentoSaida(f.QZ_ValidadorDoc_CPF));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(FrmClientesTest, MarryingDivorcingAndReplacingTheSpouseKeepBothRowsInStep)
{
    TFrmClientes& f = Abre();
    // A new person married to BRUNO with the same address: the new key reaches BRUNO's row in the same save.
    Inclui("F");
    f.QZ_TextEdit_Nome->setText("DANIELA");
    f.QZ_TextEdit_Endereco->setText("Avenida Afonso Pena");
    f.QZ_TextEdit_Numero->setText("500");
    f.PnlPesquisaCidadeResidencia->MostraDados("1");
    // BRUNO is stored as single, at his own address in DOURADOS. Whatever differs in his row after
    // the save comes from this form.
    Casado(11, true);
    EXPECT_TRUE(f.PgCntrlCliente->isTabEnabled(f.PgCntrlCliente->indexOf(f.TbShtConjuge)));
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    EXPECT_EQ(Cliente(21, "ESTADOCIVIL, CODCLIENTE_1, MESMOENDERECOCONJUGE"), "C|11|S");
    // The link to 21 could not be known before the save took that key, so the spouse's update has
    // to follow the keying of the new person. Regime, note and address replace BRUNO's stored P,
    // empty note and Rua BRUNO COSTA.
    EXPECT_EQ(Cliente(11, "ESTADOCIVIL, CODCLIENTE_1, REGIMECASAMENTO, ANTERIORLEI, ANOTACAOREGIMEDEBENS, "
                          "MESMOENDERECOCONJUGE, ENDERECO, NUMPREDIO, CODCIDADE"),
              "C|21|U|S|PACTO NO LIVRO 3|S|Avenida Afonso Pena|500|1");

    // Replacing BRUNO by CARLOS: CARLOS gets the link, BRUNO loses it and keeps his civil state.
    Altera(21);
    // The spouse as loaded is remembered apart from the control, because after a replacement it is
    // the only trace of whose row must be released.
    EXPECT_EQ(f.gv_CodConjugeInicial, 11);
    Casado(12, false);
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    EXPECT_EQ(Cliente(21, "CODCLIENTE_1"), "12");
    // Without the same-address mark CARLOS receives the marriage data but keeps his street.
    EXPECT_EQ(Cliente(12, "ESTADOCIVIL, CODCLIENTE_1, MESMOENDERECOCONJUGE, ENDERECO"), "C|21|N|Rua CARLOS LIMA");
    EXPECT_EQ(Cliente(11, "ESTADOCIVIL, CODCLIENTE_1"), "C|<nulo>");

    // Divorced: no spouse here, and CARLOS divorced with no spouse, partial community, no note.
    Altera(21);
    f.QZ_ComboSelecao_EstadoCivil->SetTexto("D", 0);
    // The spouse page closes as soon as the state is no longer married, and the same-address box
    // goes with it.
    EXPECT_FALSE(f.PgCntrlCliente->isTabEnabled(f.PgCntrlCliente->indexOf(f.TbShtConjuge)));
    EXPECT_FALSE(f.QZ_CheckBox_MesmoEndereco->isEnabled());
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    EXPECT_EQ(Cliente(21, "ESTADOCIVIL, CODCLIENTE_1"), "D|<nulo>");
    // The former spouse is reset to the defaults of an unmarried client and not left with U, S and
    // the note from the marriage.
    EXPECT_EQ(Cliente(12, "ESTADOCIVIL, CODCLIENTE_1, REGIMECASAMENTO, ANTERIORLEI, MESMOENDERECOCONJUGE, "
                          "ANOTACAOREGIMEDEBENS"),
              "D|<nulo>|P|N|N|<nulo>");
}

TEST_F(FrmClientesTest, ASpouseUpdateThatFailsLeavesTheNewPersonUnsavedToo)
{
    Sql("CREATE EXCEPTION E_CONJUGE_TESTE 'conjuge bloqueado'");
    // The trigger rejects updates to client 11 only. The insert of the new person can therefore
    // succeed, and the save fails at the spouse.
    Sql("CREATE TRIGGER TG_CONJUGE_TESTE FOR CLIENTE BEFORE UPDATE AS BEGIN IF (OLD.CODCLIENTE = 11) THEN "
        "EXCEPTION E_CONJUGE_TESTE; END");
    TFrmClientes& f = Abre();
    Inclui("F");
    f.QZ_TextEdit_Nome->setText("ELISA");
    Casado(11, false);
    EXPECT_FALSE(Grava());
    // Both writes belong to one save, so the failure of the second must undo the first. Otherwise
    // ELISA would be stored as married to someone whose row does not say so.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CLIENTE WHERE NOME = 'ELISA'").toInt(), 0);
    EXPECT_EQ(Cliente(11, "ESTADOCIVIL, CODCLIENTE_1"), "S|<nulo>");
    EXPECT_EQ(f.go_Operacao, opInclusao);
}

TEST_F(FrmClientesTest, RepresentativesStayPendingUntilTheSaveAndOnlyTheirChangesAreWritten)
{
    TFrmClientes& f = Abre();
    Inclui("J");
    f.QZ_TextEdit_Nome->setText("EMPRESA BETA");
    auto* combo = f.QZComboDinamico_FuncaoRepres;
    // The two functions planted in SetUp and the <Selecione> entry, whose code is -1.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "<Selecione>");

    struct Passo {
        const char* codigo;
        const char* funcao;
        const char* mensagem;
    };
    // The order matters: the third step adds client 10, and for that reason the fourth is refused
    // even with another function. A client can represent the company once, whatever the function.
    const Passo passos[] = {
        {"", "1", "Informe o Representante"},
        {"10", "-1", "Informe a função do Representante"},
        {"10", "1", nullptr},
        {"10", "2", "Representante já informado."},
        {"11", "2", nullptr},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.codigo) + "/" + p.funcao);
        Gravador().Limpa();
        f.PnlPesquisaRepresentante->MostraDados(p.codigo);
        combo->SetTexto(p.funcao, 0);
        // The button is found by its object name, so renaming it in the form would give a null
        // pointer here.
        f.findChild<QPushButton*>("BitBtnIncluir")->click();
        if (p.mensagem) {
            EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(p.mensagem)});
        } else {
            EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" / ").toStdString();
            // After an accepted step both inputs are cleared, so the next representative does not
            // start with the previous choice. A refused step is not held to this.
            EXPECT_EQ(f.PnlPesquisaRepresentante->PesquisaComboEdit->text(), "");
            EXPECT_EQ(combo->currentText(), "<Selecione>");
        }
    }
    ASSERT_EQ(f.CDSRepresentantes.QuantidadeRegistros(), 2);
    f.CDSRepresentantes.Ultimo();
    EXPECT_EQ(f.CDSRepresentantes.CampoPorNome("NOME").ComoTexto(), "BRUNO COSTA");
    EXPECT_EQ(f.CDSRepresentantes.CampoPorNome("DESCRICAO").ComoTexto(), "PROCURADOR");
    // The description and the flag belong to the chosen function: function 2 was planted as
    // PROCURADOR with S.
    EXPECT_EQ(f.CDSRepresentantes.CampoPorNome("PROCURADOR").ComoTexto(), "S");
    // Two representatives are on the screen and none in the table. The company has not been saved,
    // so there is no client they could belong to.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM REPRESENTANTE").toInt(), 0);
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // The inner query sorts before LIST joins the rows, so the text can be compared: 10:1,11:2
    // means client 10 with function 1 and client 11 with function 2.
    EXPECT_EQ(Linha("SELECT LIST(CODCLIENTE_1 || ':' || CODFUNCAO, ',') FROM (SELECT * FROM REPRESENTANTE WHERE "
                    "CODCLIENTE = 21 ORDER BY CODCLIENTE_1)"),
              "10:1,11:2");

    // Altered: ANA removed ("Sim"), CARLOS added; BRUNO's row, changed meanwhile by another
    // workstation, is not written again.
    Altera(21);
    ASSERT_EQ(f.CDSRepresentantes.QuantidadeRegistros(), 2);
    // Changes the row behind the form, which loaded BRUNO with function 2 and still shows it.
    Sql("UPDATE REPRESENTANTE SET CODFUNCAO = 1 WHERE CODCLIENTE_1 = 11");
    // The first row is ANA MARIA, as the question checked below confirms; the exclusion acts on
    // the row selected in the grid.
    f.cxGrdRepresentantes->setCurrentIndex(f.cxGrdRepresentantes->model()->index(0, 0));
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.findChild<QPushButton*>("BitBtnExcluirRepresentante")->click();
    EXPECT_EQ(f.CDSRepresentantes.QuantidadeRegistros(), 2);
    EXPECT_EQ(Textos(), QStringList{"Excluir representante:\r\nANA MARIA"});
    Gravador().Responde(RESP_SIM);
    f.findChild<QPushButton*>("BitBtnExcluirRepresentante")->click();
    EXPECT_EQ(f.CDSRepresentantes.QuantidadeRegistros(), 1);
    f.PnlPesquisaRepresentante->MostraDados("12");
    combo->SetTexto("2", 0);
    f.findChild<QPushButton*>("BitBtnIncluir")->click();
    // The exclusion has left the grid but not the table; it waits for the save as the inclusions
    // do.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM REPRESENTANTE WHERE CODCLIENTE_1 = 10").toInt(), 1);
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // BRUNO ends with function 1, the value set from outside. Had the save rewritten the rows it
    // was not asked to change, this would read 11:2.
    EXPECT_EQ(Linha("SELECT LIST(CODCLIENTE_1 || ':' || CODFUNCAO, ',') FROM (SELECT * FROM REPRESENTANTE WHERE "
                    "CODCLIENTE = 21 ORDER BY CODCLIENTE_1)"),
              "11:1,12:2");

    // Loading the record again drops what was pending.
    Altera(21);
    f.CDSRepresentantes.Primeiro();
    // Leaves an exclusion pending, without a save, so that the reload has something to discard.
    f.CDSRepresentantes.Exclui();
    Altera(21);
    // BRUNO and CARLOS are both back, as stored by the last save.
    EXPECT_EQ(f.CDSRepresentantes.QuantidadeRegistros(), 2);
    EXPECT_FALSE(f.CDSRepresentantes.TemAlteracoes());
}

TEST_F(FrmClientesTest, AnOldClientWithoutRegistrationDateTakesItsAuditInclusionDate)
{
    // Both clients lose the date, but an audit row is planted for client 10 alone, so the two
    // outcomes can be compared.
    Sql("UPDATE CLIENTE SET DATACADASTRO = NULL WHERE CODCLIENTE IN (10, 11)");
    Sql("INSERT INTO UC_AUDITORIA (ID_AUDITORIA, TABELA, CHAVE, OPERACAO, DATAOPERACAO, INFORMACAO, UCIDUSER) VALUES "
        "(900, 'CLIENTE', 'CODCLIENTE = 10', 'INCLUSÃO', '2019-11-23 14:05:00', 'NOME: ANA MARIA', 7)");
    TFrmClientes& f = Abre();
    Altera(10);
    f.QZ_TextEdit_Profi->setText("MESTRE DE OBRAS");
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // The day comes from the audit's 2019-11-23 14:05:00. The fixed server date must not appear,
    // since the client was not registered on the day of this alteration.
    EXPECT_EQ(Cliente(10, "PROFISSAO, DATACADASTRO"), "MESTRE DE OBRAS|2019-11-23");
    // Without an inclusion in the audit the date stays empty.
    Altera(11);
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // The date is not invented: with no inclusion to take it from, the column remains NULL after a
    // successful save.
    EXPECT_EQ(Cliente(11, "DATACADASTRO"), "<nulo>");
}

TEST_F(FrmClientesTest, SwitchingAPersonToCompanyAndBackRefillsFromTheRecordAsLoaded)
{
    Sql("UPDATE CLIENTE SET CODCLIENTE_1 = 11, ESTADOCIVIL = 'C', RG_NUMERO = '123456', RG_SIGLAORGAO = 'SSP', "
        "RG_UF = 'MS', RNE = 'W123' WHERE CODCLIENTE = 10");
    TFrmClientes& f = Abre();
    Altera(10);
    EXPECT_EQ(f.QZ_TextEdit_Profi->text(), "PEDREIRO");
    EXPECT_EQ(f.QZ_ComboSelecao_EstadoCivil->GetSigla(), "C");
    EXPECT_EQ(f.PnlPesquisaConjuge->PesquisaStaticText->text(), "BRUNO COSTA");
    // A married client opens on the spouse page.
    EXPECT_EQ(f.PgCntrlCliente->currentWidget(), f.TbShtConjuge);
    // These two edits differ from the loaded record, so the refill after switching back reveals
    // which of the two it uses.
    f.QZ_TextEdit_Profi->setText("PINTOR");
    f.QZ_TextEdit_RNE->setText("X999");

    f.RdGrpTipoCliente->DefineCodigo("J");
    EXPECT_EQ(f.QZ_TextEdit_Profi->text(), "");
    EXPECT_EQ(f.QZ_ValidadorDoc_CPF->Texto().trimmed(), "");
    EXPECT_FALSE(f.QZ_ValidadorDoc_CPF->isEnabled());
    // The person's fields are not merely emptied: sex goes to M and civil state to S, the values
    // of a new record, and S is what closes the spouse page.
    EXPECT_EQ(f.QZ_ComboSelecao_Sexo->GetSigla(), "M");
    EXPECT_EQ(f.QZ_ComboSelecao_EstadoCivil->GetSigla(), "S");
    EXPECT_FALSE(f.PgCntrlCliente->isTabEnabled(f.PgCntrlCliente->indexOf(f.TbShtConjuge)));

    f.RdGrpTipoCliente->DefineCodigo("F");
    // The stored PEDREIRO returns and not the typed PINTOR. Going to company and back discards
    // unsaved edits in the person's fields.
    EXPECT_EQ(f.QZ_TextEdit_Profi->text(), "PEDREIRO");
    EXPECT_EQ(f.QZ_TextEdit_RNE->text(), "W123");
    EXPECT_EQ(f.QZ_ValidadorDoc_CPF->Texto(), "52998224725");
    EXPECT_EQ(f.QZ_ComboSelecao_EstadoCivil->GetSigla(), "C");
    // The spouse returns together with the civil state, and the page opens again because of it.
    EXPECT_EQ(f.PnlPesquisaConjuge->PesquisaComboEdit->text(), "11");
    EXPECT_TRUE(f.PgCntrlCliente->isTabEnabled(f.PgCntrlCliente->indexOf(f.TbShtConjuge)));
}

TEST_F(FrmClientesTest, TheQueryAndPhotoButtonsOpenTheirWindowsByClassNameAndCopyWhatWasCaptured)
{
    TFrmClientes& f = Abre();
    Inclui("F");
    f.QZ_ValidadorDoc_CPF->DefineTexto("12345678909");
    f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(1970, 1, 5)));
    // Closed without capturing: nothing changes.
    f.BtnConsultaCPF->click();
    ASSERT_EQ(abertas.size(), 1);
    // The window receives the CPF and the date from the screen, with Capturar set to false
    // beforehand. No answer is set, so it stays false and the name remains empty although the
    // window was accepted.
    EXPECT_EQ(abertas[0], "TFrmConsultaCPF_ACBr:CPF=12345678909,Capturar=false,DataNascimento=05/01/1970");
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "");

    // The returned birth date is one day later than the typed one, so the next check shows that
    // the captured date replaces it.
    respostas = {{"Capturar", true}, {"CPF", "12345678909"}, {"Nome", "JOSE DA SILVA"}, {"DataNascimento", "06/01/1970"}};
    f.BtnConsultaCPF->click();
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "JOSE DA SILVA");
    EXPECT_EQ(f.QZ_DateEdit_DataNascimento->Data(), TDateTime::DeData(QDate(1970, 1, 6)));
    // A date that is no date, or the server's date, keeps the birth date.
    respostas["DataNascimento"] = "  /  /    ";
    f.BtnConsultaCPF->click();
    // This is the server date fixed in SetUp. It is a valid date, but it must not be taken for a
    // birth date, so 06/01/1970 stays.
    respostas["DataNascimento"] = "10/06/2025";
    f.BtnConsultaCPF->click();
    EXPECT_EQ(f.QZ_DateEdit_DataNascimento->Data(), TDateTime::DeData(QDate(1970, 1, 6)));

    Inclui("J");
    abertas.clear();
    // The answers arrive unpolished: blanks around the street, a formatted postal code, city and
    // state in lower case. The form must still find DOURADOS in MS, which is key 2.
    respostas = {{"Capturar", true},           {"CNPJ", "11222333000181"}, {"RazaoSocial", "ALFA COMERCIO LTDA"},
                 {"Logradouro", " RUA DA PAZ "}, {"Numero", "77"},           {"Complemento", "SALA 2"},
                 {"Bairro", "CENTRO"},           {"CEP", "79.002-000"},      {"Cidade", "dourados"},
                 {"UF", "ms"}};
    f.BtnConsultaCNPJ->click();
    ASSERT_EQ(abertas.size(), 1);
    // No number was typed for the new company, so the window is opened with an empty CNPJ and
    // supplies one.
    EXPECT_EQ(abertas[0], "TFrmConsultaCNPJ_ACBr:CNPJ=,Capturar=false");
    EXPECT_EQ(f.QZ_ValidadorDoc_CNPJ->Texto(), "11222333000181");
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "ALFA COMERCIO LTDA");
    EXPECT_EQ(f.QZ_TextEdit_Numero->text(), "77");
    EXPECT_EQ(f.PnlPesquisaCidadeResidencia->PesquisaComboEdit->text(), "2");
    // A CNPJ already typed is kept.
    f.QZ_ValidadorDoc_CNPJ->DefineTexto("11444777000161");
    f.BtnConsultaCNPJ->click();
    // The window answered with 11222333000181 again, but the number already on the screen wins.
    EXPECT_EQ(f.QZ_ValidadorDoc_CNPJ->Texto(), "11444777000161");

    // The photo of the selected client, in the file-server folder's photo folder.
    VoltaParaConsulta();
    abertas.clear();
    respostas.clear();
    const QString anterior = TInfoConexao::PastaSistema;
    // The photo folder is looked up below this static path. Pointing it at the test's own folder
    // makes both the missing and the existing folder possible.
    TInfoConexao::PastaSistema = Pasta();
    Gravador().Limpa();
    f.ExibePagina(peGrid, nullptr);
    f.BtnFoto->click();
    EXPECT_EQ(Textos(), QStringList{"Nenhum Cliente selecionado para foto."});
    // Opening the client and giving up the alteration leaves row 12 selected in the grid, which
    // the photo button needs.
    Altera(12);
    VoltaParaConsulta();
    Gravador().Limpa();
    f.BtnFoto->click();
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos()[0].startsWith("Pasta de fotos do cliente não localizada no servidor:\r\n"));
    // Creating the folder is the one difference from the attempt before it, so it alone turns the
    // message into an opened window.
    ASSERT_TRUE(QDir(Pasta()).mkdir("FOTO_CLIENTE"));
    Gravador().Limpa();
    f.BtnFoto->click();
    TInfoConexao::PastaSistema = anterior;
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" / ").toStdString();
    ASSERT_EQ(abertas.size(), 1);
    // The file is named after the client's key, 12.jpg, so the photo is tied to the record without
    // a column for the path.
    EXPECT_EQ(abertas[0], "TFrmFoto:Capturar=false,GB_CaminhoImagem=" + Pasta() + "FOTO_CLIENTE/12.jpg");
}

TEST_F(FrmClientesTest, TheAddressHelpersCopyFromThePostalCodeTheSpouseAndTheMainAddress)
{
    TServidorCepTeste servidor;
    // The panel's request is directed to the local server, so the result does not depend on a
    // network.
    TArquivoIni ini(Pasta() + QStringLiteral("DUXOR_BANCO.INI"));
    ini.GravaTexto(QStringLiteral("CEP"), QStringLiteral("ENDERECO"), servidor.Endereco());
    ini.GravaInteiro(QStringLiteral("CEP"), QStringLiteral("TEMPO_LIMITE"), 5);
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'SÃO PAULO', 'SP', '3550308', 'BRASIL')");
    // Street and district in proper-name casing, as the program installs it.
    DefineRedacaoQualificacao({RetornaNomeMes, FormataNomeProprio, MontaNumeroOrgaoUF});
    TFrmClientes& f = Abre();
    Inclui("F");

    // The postal code fills street, district and city; the number is next.
    DefineTextoSemLiterais(*f.PnlValidadorCEP->ValidadorMaskEdit(), "01001000");
    f.PnlValidadorCEP->ValidadorMaskEditExit();
    f.PnlValidadorCEP->ButtonCEP()->click();
    // The casing function installed above is what gives Rua das Flores; the postal-code service
    // does not decide how the street is written in the form.
    EXPECT_EQ(f.QZ_TextEdit_Endereco->text(), "Rua das Flores");
    EXPECT_EQ(f.PnlPesquisaCidadeResidencia->PesquisaComboEdit->text(), "3");
    EXPECT_FALSE(f.QZ_TextEdit_Bairro->text().isEmpty());

    // The main address goes to the professional one, asking first when that one is filled.
    f.QZ_TextEdit_Numero->setText("9");
    f.QZ_TextEdit_Email->setText("ana@exemplo.com.br");
    // The professional address is still empty, so the copy takes place without a question and no
    // answer needs to be queued.
    f.BtnCopiarEndereco->click();
    EXPECT_EQ(f.QZ_TextEdit_EndProfissional->text(), "Rua das Flores");
    EXPECT_EQ(f.QZ_TextEdit_NumPredioProfissional->text(), "9");
    EXPECT_EQ(f.PnlPesquisa_CidadeProfissional->PesquisaComboEdit->text(), "3");
    EXPECT_EQ(f.t_txtdt_EmailProfissional->text(), "ana@exemplo.com.br");
    // The postal code is compared without its mask, so the separators shown in the edit do not
    // count.
    EXPECT_EQ(TextoSemLiterais(*f.PnlValidadorCEP_Profissional->ValidadorMaskEdit()), "01001000");
    // Makes the two addresses differ, so that a copy made in spite of the Não would show as 10.
    f.QZ_TextEdit_Numero->setText("10");
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.BtnCopiarEndereco->click();
    EXPECT_EQ(Textos(), QStringList{"O endereço profissional já está preeenchido.\r\nSubstituir pelo endereço principal?"});
    EXPECT_EQ(f.QZ_TextEdit_NumPredioProfissional->text(), "9");

    // Ticking the same-address box with a spouse chosen takes the spouse's address.
    Casado(11, false);
    // A real click is used here because it is the user's ticking that brings the address; Casado
    // had left the box unticked.
    f.QZ_CheckBox_MesmoEndereco->click();
    EXPECT_TRUE(f.QZ_CheckBox_MesmoEndereco->isChecked());
    // These are the values Pessoa planted for client 11: his own street, his code as the number,
    // and city 2.
    EXPECT_EQ(f.QZ_TextEdit_Endereco->text(), "Rua BRUNO COSTA");
    EXPECT_EQ(f.QZ_TextEdit_Numero->text(), "11");
    EXPECT_EQ(f.PnlPesquisaCidadeResidencia->PesquisaComboEdit->text(), "2");
    // The functions are installed for the whole process, so they are taken out again for the tests
    // that follow.
    DefineRedacaoQualificacao({});
}

TEST_F(FrmClientesTest, EnterAndShiftTabLeaveAFieldForTheNextPageOfTheRoute)
{
    TFrmClientes& f = Abre();
    Inclui("F");
    struct Caso {
        QWidget* campo;
        bool enterTab;
        QWidget* pagina;
        QWidget* destino;
    };
    // The table holds pointers to controls of the open form, so it can be built only after Abre. A
    // false enterTab stands for Shift+Tab, which walks the same route backwards.
    const Caso casos[] = {
        {f.QZ_TextEdit_RNE, true, f.TbShtEndereco, f.QZ_TextEdit_Endereco},  // single: no spouse page
        {f.QZ_TextEdit_Email, true, f.TbShtEnderecoProfissional, f.QZ_TextEdit_EndProfissional},
        {f.t_txtdt_EmailProfissional, true, f.TbShtFiliacao, f.QZ_TextEdit_NomePai},
        {f.QZ_TextEdit_AvoMaterna, true, f.TbShtRepresentante, f.PnlPesquisaRepresentante->PesquisaComboEdit},
        {f.PnlPesquisaRepresentante->PesquisaComboEdit, false, f.TbShtFiliacao, f.QZ_TextEdit_AvoMaterna},
        {f.QZ_TextEdit_NomePai, false, f.TbShtEndereco, f.QZ_TextEdit_Email},
        {f.QZ_TextEdit_Endereco, false, f.TbShtSISCOAF, f.QZ_TextEdit_RNE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        f.PgCntrlCliente->setCurrentWidget(f.TbShtSISCOAF);
        // One of the two keys is reported at a time, so the last argument is the opposite of the
        // one before it.
        f.SaidaCampo(c.campo, c.enterTab, !c.enterTab);
        EXPECT_EQ(f.PgCntrlCliente->currentWidget(), c.pagina);
        EXPECT_EQ(f.focusWidget(), c.destino);
    }
    // Married: the spouse page is on the route.
    f.QZ_ComboSelecao_EstadoCivil->SetTexto("C", 0);
    // The same field led to the address page while the client was single; the route is worked out
    // from the civil state at the moment of leaving.
    f.SaidaCampo(f.QZ_TextEdit_RNE, true, false);
    EXPECT_EQ(f.PgCntrlCliente->currentWidget(), f.TbShtConjuge);
    EXPECT_EQ(f.focusWidget(), f.PnlPesquisaConjuge->PesquisaComboEdit);
    f.SaidaCampo(f.QZ_TextEdit_Endereco, false, true);
    // Going backwards enters the spouse page at its last field, not at its first.
    EXPECT_EQ(f.focusWidget(), f.QZ_TextEdit_AnotacaoRegimeBens);
    // Browsing: no route.
    VoltaParaConsulta();
    f.PgCntrlCliente->setCurrentWidget(f.TbShtSISCOAF);
    // In inclusion this field leads to the professional address; while browsing the page must stay
    // where the user put it.
    f.SaidaCampo(f.QZ_TextEdit_Email, true, false);
    EXPECT_EQ(f.PgCntrlCliente->currentWidget(), f.TbShtSISCOAF);
}

TEST_F(FrmClientesTest, WithoutAFingerprintReaderTheEnrolmentChangesNothing)
{
    // The form gets its reader from this factory, so it has to be installed before the button is
    // pressed.
    DefineFabricaLeitorBiometrico([] { return std::make_unique<TLeitorIndisponivel>(); });
    TFrmClientes& f = Abre();
    Altera(10);
    Gravador().Limpa();
    f.BtBtnCadastrarBiometria->click();
    EXPECT_FALSE(Textos().isEmpty());
    // An attempt that fails must leave the object without a template, or the next save would store
    // it.
    EXPECT_TRUE(static_cast<TClienteCTR&>(*f.gvo_Objeto).FIR_DIGITAL.isEmpty());
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Dig%1").arg(i))->isVisible());
    // The factory outlives the test, so it is removed for those that follow.
    DefineFabricaLeitorBiometrico(nullptr);
}

// A reader that enrols whatever finger it is asked for.
class TLeitorQueCadastra : public ILeitorBiometrico {
public:
    bool Cria(QString&, QString&) override { return true; }
    bool AbreDispositivo(QString&, QString&) override { return true; }
    TResultado Cadastra(const QList<int>& p_Dedos, QString& p_Modelo) override
    {
        // The finger asked for is appended to the template, which lets the test see in the stored
        // text which finger the form requested. value(0) gives 0 for an empty list, where indexing
        // would be undefined.
        p_Modelo = QStringLiteral("TU9ERUxPIERFRE8g") + QString::number(p_Dedos.value(0));
        return TResultado::Ok;
    }
    TResultado Verifica(const QString&, QString&, bool& p_Confere) override
    {
        // The enrolment test does not need a comparison, so this one reports an error and no
        // match.
        p_Confere = false;
        return TResultado::Erro;
    }
    void Cancela() override {}
};

TEST_F(FrmClientesTest, AnEnrolledFingerShowsItsMarkAndIsSavedWithTheRecord)
{
    DefineFabricaLeitorBiometrico([] { return std::make_unique<TLeitorQueCadastra>(); });
    TFrmClientes& f = Abre();
    Altera(10);
    Gravador().Limpa();
    f.BtBtnCadastrarBiometria->click();
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" / ").toStdString();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // The form asks for finger 7 here, so Dig7 is the one mark to appear; the 7 at the end of
        // the stored template confirms the request.
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Dig%1").arg(i))->isVisibleTo(&f), i == 7);
    }
    // Nothing reaches the table before Gravar.
    EXPECT_EQ(Cliente(10, "FINGER_ID"), "<nulo>");
    ASSERT_TRUE(Grava()) << Textos().join(" / ").toStdString();
    // The finger number and the template are stored together, and both speak of finger 7.
    EXPECT_EQ(Cliente(10, "FINGER_ID, FIR_DIGITAL"), "7|TU9ERUxPIERFRE8g7");
    // The marks belong to that enrolment: no record opened afterwards shows them.
    Altera(11);
    // Client 11 has no enrolment, so a mark seen here would be left over from client 10.
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Dig%1").arg(i))->isVisibleTo(&f)) << i;
    DefineFabricaLeitorBiometrico(nullptr);
}

TEST_F(FrmClientesTest, AClickInAnEmptyAreaCodeStartsAtItsFirstDigit)
{
    TFrmClientes& f = Abre();
    Inclui("F");
    // The area codes are on the address page, which must be the current one for the clicks to meet
    // edits that are laid out and visible.
    ASSERT_EQ(f.PgCntrlCliente->currentWidget(), f.TbShtEndereco);
    // Clicks near the right edge, where a plain edit would put the caret behind the text, and
    // returns the caret's position. Press and release are both sent because the caret may be moved
    // by either.
    const auto clica = [](QLineEdit* p_Edit) {
        const QPointF ponto(p_Edit->width() - 2, p_Edit->height() / 2);
        QMouseEvent aperta(QEvent::MouseButtonPress, ponto, p_Edit->mapToGlobal(ponto), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p_Edit, &aperta);
        QMouseEvent solta(QEvent::MouseButtonRelease, ponto, p_Edit->mapToGlobal(ponto), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(p_Edit, &solta);
        return p_Edit->cursorPosition();
    };
    for (QLineEdit* ddd : std::initializer_list<QLineEdit*>{f.cxMaskEdit_DDD1, f.cxMaskEdit_DDD2}) {
        SCOPED_TRACE(ddd->objectName().toStdString());
        // The caret starts away from 0, so finding it at 0 afterwards is the work of the click.
        ddd->setCursorPosition(1);
        EXPECT_EQ(clica(ddd), 0);
        // A filled one keeps the caret where the click put it.
        DefineTextoSemLiterais(*ddd, "67");
        // Now it starts at 0, so a greater position proves that the click moved it and that it was
        // not sent back to the first digit.
        ddd->setCursorPosition(0);
        EXPECT_GT(clica(ddd), 0);
    }
}

TEST_F(FrmClientesTest, AnOpenerTheProgramInstallsReplacesTheOpeningByClassName)
{
    QStringList chamadas;
    TAberturaJanelasCliente abertura;
    // The opener receives the request by reference and fills it in place. No window is involved,
    // so the result comes from these fields and not from respostas.
    abertura.ConsultaCPF = [&](TConsultaCPFCliente& c) {
        chamadas << "CPF " + c.CPF;
        c.Capturar = true;
        c.Nome = "NOME DA RECEITA";
    };
    // Only the CPF opener is filled in; the members left empty keep the opening by class name, as
    // the CNPJ query below shows.
    DefineAberturaJanelasCliente(abertura);
    TFrmClientes& f = Abre();
    Inclui("F");
    f.QZ_ValidadorDoc_CPF->DefineTexto("12345678909");
    f.BtnConsultaCPF->click();
    // The CNPJ has no opener installed: it still goes by class name.
    Inclui("J");
    f.BtnConsultaCNPJ->click();
    // The installed function refers to local variables of this test and must be gone before they
    // are.
    DefineAberturaJanelasCliente({});
    EXPECT_EQ(chamadas, QStringList{"CPF 12345678909"});
    // The CNPJ window is the only one recorded, so the CPF query did not also open its window by
    // name.
    EXPECT_EQ(abertas, QStringList{"TFrmConsultaCNPJ_ACBr:CNPJ=,Capturar=false"});
}

TEST_F(FrmClientesTest, CopyingAnotherPersonSearchesTheTypedNameAndFillsThePersonsFields)
{
    // The real search window is needed here, since the fixture registers false ones only for the
    // photo and the two queries.
    TFrmConsulta::Registra();
    TFrmClientes& f = Abre();
    Inclui("J");
    // What is typed in the name becomes the search text, which should leave one of the three
    // stored persons.
    f.QZ_TextEdit_Nome->setText("CARLOS");
    QStringList nomes;
    // The search window is answered as it opens: the first row found is captured.
    DefineExibeModal([&nomes](QDialog& p_Janela) {
        // Another kind of dialog is rejected and not cast blindly, which would leave the name
        // unchanged and fail the checks below.
        auto* j = qobject_cast<TFrmConsulta*>(&p_Janela);
        if (!j)
            return int(QDialog::Rejected);
        j->show();
        // The window is shown without a modal loop, so the events queued by its opening are
        // handled here before its rows are read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        TDataSetMemoria& ds = j->CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            nomes << ds.CampoPorNome("NOME").ComoTexto().trimmed();
        // Reading the names has moved the cursor past the last row, and the capture takes the
        // current one.
        ds.Primeiro();
        j->SpdBtnCapturarClick();
        j->hide();
        // The capture itself decides the result, so the form is told exactly what a user's capture
        // would tell it.
        return j->result();
    });
    f.CopiarPessoasCliente->click();
    EXPECT_EQ(nomes, QStringList{"CARLOS LIMA"});
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "CARLOS LIMA");
    // The inclusion began as a company. The copied person changes the type to F, which enables the
    // CPF and leaves the CNPJ empty.
    EXPECT_EQ(f.RdGrpTipoCliente->Codigo(), "F");
    EXPECT_EQ(f.QZ_ValidadorDoc_CPF->Texto(), "39053344705");
    EXPECT_TRUE(f.QZ_ValidadorDoc_CPF->isEnabled());
    EXPECT_EQ(f.QZ_ValidadorDoc_CNPJ->Texto().trimmed(), "");
}

}  // namespace
