// Keying in old marriage entries on a fresh database: the form driven by its
// object names, the three rows read back and the registry number cut into
// its fields.
#include "core/widgets/BotaoNavegacao.h"
#include "livroe/acervo/FrmDigitarAcervoCasamento.h"
#include "marriage/processo/FramesCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"
#include "tests/livroe/acervo/MatriculaTeste.h"
#include "tests/livroe/acervo/RotaCampos.h"
#include "tests/marriage/CasamentoBanco.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A key pressed and released on the widget.
void Tecla(QWidget* p_Widget, int p_Tecla, Qt::KeyboardModifiers p_Modificadores = Qt::NoModifier,
           const QString& p_Texto = QString())
{
    QKeyEvent aperta(QEvent::KeyPress, p_Tecla, p_Modificadores, p_Texto);
    QKeyEvent solta(QEvent::KeyRelease, p_Tecla, p_Modificadores, p_Texto);
    QApplication::sendEvent(p_Widget, &aperta);
    QApplication::sendEvent(p_Widget, &solta);
    QApplication::processEvents();
}

class AcervoCasamento : public TCasamentoBanco {
protected:
    void TearDown() override
    {
        m_Form.reset();
        QApplication::processEvents();
        TCasamentoBanco::TearDown();
    }

    TFrmDigitarAcervoCasamento& Abre()
    {
        m_Form = std::make_unique<TFrmDigitarAcervoCasamento>();
        m_Form->show();
        m_Form->activateWindow();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        Gravador().Limpa();
        return *m_Form;
    }
    // The index as it stands on the paper book: registered on p_Registro,
    // married the day before.
    static void Indice(TFrmDigitarAcervoCasamento& f, int p_Livro, int p_Folha, int p_Termo, const QString& p_Tipo,
                       TDateTime p_Registro)
    {
        f.QZ_ValidadorNum_Livro->setText(QString::number(p_Livro));
        f.QZ_ValidadorNum_Folha->setText(QString::number(p_Folha));
        f.QZ_ValidadorNum_Termo->setText(QString::number(p_Termo));
        f.QZ_ComboSelecao_TipoCasamento->SetTexto(p_Tipo, 0);
        f.QZ_DateEdit_DataRegistro->DefineData(p_Registro);
        f.QZ_DateEdit_DataCasamento->DefineData(p_Registro.Vazia() ? Dia(1, 2, 2000) : p_Registro - 1.0);
        f.QZ_TextEdit_NomeNoivo->setText("JOSE DA SILVA");
        f.QZ_TextEdit_NomeNoiva->setText("MARIA DE SOUZA");
    }
    QString Linha(const QString& p_Colunas) const
    {
        return Escalar("SELECT " + p_Colunas + " FROM CASAMENTO ORDER BY PROCESSO DESC ROWS 1").toString();
    }
    QString Campos(const QString& p_Tabela, const QString& p_Colunas, const QString& p_Where) const
    {
        return Escalar("SELECT " + p_Colunas + " FROM " + p_Tabela + " WHERE " + p_Where).toString();
    }
    int Conta(const char* p_Tabela) const
    {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(p_Tabela)).toInt();
    }
    // Casamentos, noivos, noivas.
    QString Contagens() const
    {
        return QString("%1/%2/%3").arg(Conta("CASAMENTO")).arg(Conta("NOIVO")).arg(Conta("NOIVA"));
    }

    std::unique_ptr<TFrmDigitarAcervoCasamento> m_Form;
};

// The letter of the book the entry is in and the kind of its registry
// number: a civil marriage in Livro B, a religious one in B-Auxiliar, a
// stable union by the office's parameter and the date. The kind is always
// the letter's, also at the edges where another rule would give the other
// book (exactly 01/04/2020, a parameter that is neither "S" nor "N").
TEST_F(AcervoCasamento, TheBookLetterGivesTheKindOfTheRegistryNumber)
{
    const struct {
        const char* tipo;
        const char* parametro;
        TDateTime registro;
        const char* letra;
        const char* especie;
    } casos[] = {
        {"U", "N", Dia(15, 6, 2021), "B0", "2"}, {"U", "S", Dia(15, 6, 2021), "B1", "3"},
        {"U", "N", Dia(10, 3, 2019), "B1", "3"}, {"R", "N", Dia(15, 6, 2021), "B1", "3"},
        {"C", "S", Dia(10, 3, 2019), "B0", "2"}, {"U", "N", Dia(1, 4, 2020), "B1", "3"},
        {"U", "X", Dia(15, 6, 2021), "B0", "2"},
    };
    TFrmDigitarAcervoCasamento& f = Abre();
    int termo = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.parametro + " " + c.registro.Data().toString().toStdString());
        TCartorio::ReligiosoUniaoEstavel = QLatin1String(c.parametro);
        Indice(f, 4, termo, termo, c.tipo, c.registro);
        Gravador().Limpa();
        f.BtnGravar->click();
        ASSERT_EQ(Mensagens(), QStringList{"Dados gravados com sucesso!"});
        EXPECT_EQ(Linha("LETRA_LIVRO || '|' || TIPOCASAMENTO || '|' || ORDEMCASAMENTO"),
                  QString("%1|%2|%3").arg(c.letra, c.tipo).arg(termo));
        ConfereMatricula(Linha("MATRICULA"), "123456", QString::number(c.registro.Data().year()), c.especie, 4,
                         termo, termo);
        ++termo;
    }
    EXPECT_EQ(Contagens(), "7/7/7");
    // The values every save sets, and the marriage tied to its two parties.
    EXPECT_EQ(Linha("SITUACAOREGISTRO || AUTORIZADO || JUDICIAL || COMUNITARIO || HOMOAFETIVO || FRENTEVERSO"),
              "ANSNNF");
    EXPECT_EQ(Linha("CAST(DATADIGITADO AS DATE)"), "2026-05-20");
    EXPECT_EQ(Linha("CODLOCALIDADE || '|' || CODCIDADE"), "1|10");
    const QString noivo = Linha("CODNOIVO"), noiva = Linha("CODNOIVA");
    EXPECT_EQ(Campos("NOIVO", "NOMENOIVO || '|' || SEXO || '|' || GRUPO_SANG", "CODNOIVO = " + noivo),
              "JOSE DA SILVA|M|NI");
    EXPECT_EQ(Campos("NOIVA", "NOMENOIVA || '|' || SEXO || '|' || GRUPO_SANG", "CODNOIVA = " + noiva),
              "MARIA DE SOUZA|F|NI");
    // The form is back at an empty entry, the book focused.
    EXPECT_EQ(f.QZ_ValidadorNum_Livro->GetValueAsInteger(), 0);
    EXPECT_TRUE(f.QZ_TextEdit_NomeNoiva->text().isEmpty());
    EXPECT_EQ(f.QZ_ComboSelecao_TipoCasamento->GetSigla(), "C");
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
}

// Without parents' names and birthplaces the entry is an index line and
// its empty process date is the registration date; one parent's name makes
// it a second copy whose process date is 30 days before; a process date
// typed is kept.
TEST_F(AcervoCasamento, TheProcessDateDefaultsOfAnIndexLineAndOfASecondCopy)
{
    const struct {
        const char* caso;
        std::function<void(TFrmDigitarAcervoCasamento&)> preenche;
        const char* tipoRegistro;
        const char* dataProcesso;
    } casos[] = {
        {"index line", [](TFrmDigitarAcervoCasamento&) {}, "I", "2015-08-20"},
        {"a parent's name",
         [](TFrmDigitarAcervoCasamento& f) { f.PaiNoiva.Dados->QZ_TextEdit_Nome->setText("ANTONIO DE SOUZA"); }, "S",
         "2015-07-21"},
        {"a process date typed",
         [](TFrmDigitarAcervoCasamento& f) {
             f.MaeNoivo.Dados->QZ_TextEdit_Nome->setText("ANA DA SILVA");
             f.QZ_DateEdit_DataProcesso->DefineData(Dia(2, 7, 2015));
         },
         "S", "2015-07-02"},
    };
    TFrmDigitarAcervoCasamento& f = Abre();
    int termo = 30;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Indice(f, 2, termo, termo, "C", Dia(20, 8, 2015));
        ++termo;
        c.preenche(f);
        Gravador().Limpa();
        f.BtnGravar->click();
        ASSERT_EQ(Mensagens(), QStringList{"Dados gravados com sucesso!"}) << Mensagens().join("|").toStdString();
        EXPECT_EQ(Linha("TIPOREGISTRO || '|' || DATAPROCESSO"),
                  QString::fromLatin1(c.tipoRegistro) + "|" + c.dataProcesso);
    }
    // A birthplace alone is second-copy data too.
    Indice(f, 2, termo, termo, "C", Dia(20, 8, 2015));
    f.Noivo.Naturalidade->MostraDados(QStringLiteral("12"));
    f.BtnGravar->click();
    EXPECT_EQ(Linha("TIPOREGISTRO"), "S");
    EXPECT_EQ(Campos("NOIVO", "CODCIDADE_1", "CODNOIVO = " + Linha("CODNOIVO")), "12");
}

// A second party the object refuses (a digit in the name) writes neither
// party nor the marriage and keeps the screen; once mended, one row of each.
TEST_F(AcervoCasamento, ARefusedSecondPartyWritesNothingAndTheNextSaveOneRowOfEach)
{
    TFrmDigitarAcervoCasamento& f = Abre();
    Indice(f, 1, 10, 5, "C", Dia(3, 3, 1999));
    f.QZ_TextEdit_NomeNoiva->setText("MARIA 2 DE SOUZA");
    f.BtnGravar->click();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto,
              QString::fromUtf8("O nome da noiva contém caracteres não permitidos:\r\nMARIA 2 DE SOUZA"));
    EXPECT_EQ(Contagens(), "0/0/0");
    EXPECT_EQ(f.QZ_TextEdit_NomeNoiva->text(), "MARIA 2 DE SOUZA");
    f.QZ_TextEdit_NomeNoiva->setText("MARIA DE SOUZA");
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(Mensagens(), QStringList{"Dados gravados com sucesso!"});
    EXPECT_EQ(Contagens(), "1/1/1");
    EXPECT_EQ(Campos("NOIVA", "NOMENOIVA", "CODNOIVA = " + Linha("CODNOIVA")), "MARIA DE SOUZA");
}

// What the form and the marriage object refuse before anything is written;
// the screen keeps the entry each time.
TEST_F(AcervoCasamento, IncompleteEntriesAreRefusedAndWriteNothing)
{
    const struct {
        const char* caso;
        std::function<void(TFrmDigitarAcervoCasamento&)> muda;
        const char* mensagem;
    } casos[] = {
        {"book 0", [](TFrmDigitarAcervoCasamento& f) { f.QZ_ValidadorNum_Livro->setText("0"); },
         "Informe o número do Livro."},
        {"term 0", [](TFrmDigitarAcervoCasamento& f) { f.QZ_ValidadorNum_Termo->clear(); },
         "Informe o número do Termo."},
        {"no registration date",
         [](TFrmDigitarAcervoCasamento& f) { f.QZ_DateEdit_DataRegistro->DefineData(TDateTime()); },
         "Informe a data de Registro."},
        {"a locality of nobody",
         [](TFrmDigitarAcervoCasamento& f) { f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText("77"); },
         "Informe a Localidade de Registro."},
        {"a civil marriage without its date",
         [](TFrmDigitarAcervoCasamento& f) { f.QZ_DateEdit_DataCasamento->DefineData(TDateTime()); },
         "Informe a data do Casamento."},
        {"a marriage after today",
         [](TFrmDigitarAcervoCasamento& f) { f.QZ_DateEdit_DataCasamento->DefineData(Dia(21, 5, 2026)); },
         "Atenção!\r\nData do Casamento não pode ser maior que a data atual."},
        {"a proclamation outside the process",
         [](TFrmDigitarAcervoCasamento& f) {
             f.QZ_DateEdit_DataProcesso->DefineData(Dia(1, 2, 2010));
             f.QZ_DateEdit_DataPublicacao->DefineData(Dia(1, 1, 2010));
         },
         "Data do Edital inválida."},
    };
    TFrmDigitarAcervoCasamento& f = Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Indice(f, 1, 10, 5, "C", Dia(3, 3, 2010));
        f.QZ_DateEdit_DataProcesso->DefineData(TDateTime());
        f.QZ_DateEdit_DataPublicacao->DefineData(TDateTime());
        f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText("1");
        c.muda(f);
        Gravador().Limpa();
        f.BtnGravar->click();
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(Contagens(), "0/0/0");
        EXPECT_EQ(f.QZ_TextEdit_NomeNoivo->text(), "JOSE DA SILVA");
    }
    // A stable union needs no marriage date; an emptied locality is the office's own.
    f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->setText("1");
    Indice(f, 1, 10, 5, "U", Dia(3, 3, 2010));
    f.QZ_DateEdit_DataCasamento->DefineData(TDateTime());
    f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->clear();
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(Mensagens(), QStringList{"Dados gravados com sucesso!"});
    EXPECT_EQ(Linha("CODLOCALIDADE"), "1");
}

// A term already in that book asks; "Não" writes nothing, "Sim" stores the
// entry. The same numbering again is refused; a stable union of another
// book's letter is not the same numbering.
TEST_F(AcervoCasamento, ARepeatedTermAsksAndARepeatedNumberingIsRefused)
{
    TFrmDigitarAcervoCasamento& f = Abre();
    Indice(f, 1, 10, 5, "C", Dia(3, 3, 2010));
    f.BtnGravar->click();
    ASSERT_EQ(Contagens(), "1/1/1");
    Indice(f, 1, 11, 5, "C", Dia(3, 3, 2010));
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.BtnGravar->click();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].endsWith("Gravar assim mesmo?")) << Mensagens()[0].toStdString();
    EXPECT_EQ(Contagens(), "1/1/1");
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    f.BtnGravar->click();
    EXPECT_EQ(Mensagens().value(1), "Dados gravados com sucesso!");
    EXPECT_EQ(Contagens(), "2/2/2");
    Indice(f, 1, 10, 5, "C", Dia(3, 3, 2010));
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    Gravador().Responde(RESP_SIM);
    f.BtnGravar->click();
    EXPECT_FALSE(Mensagens().contains("Dados gravados com sucesso!")) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Contagens(), "2/2/2");
    TCartorio::ReligiosoUniaoEstavel = QStringLiteral("S");
    Indice(f, 1, 10, 5, "U", Dia(3, 3, 2010));
    Gravador().Limpa();
    f.BtnGravar->click();
    EXPECT_EQ(Mensagens(), QStringList{"Dados gravados com sucesso!"});
    EXPECT_EQ(Linha("LETRA_LIVRO"), "B1");
}

// "Não": the first party male and the second female, neither to change.
// "Sim": both may change, one party's sex given to the other; stored as
// typed with HOMOAFETIVO "S".
TEST_F(AcervoCasamento, ASameSexMarriageStoresBothPartiesSex)
{
    TFrmDigitarAcervoCasamento& f = Abre();
    EXPECT_TRUE(f.RdBtnHomoafetivoNao->isChecked());
    EXPECT_EQ(f.Noivo.Sexo->GetSigla() + f.Noiva.Sexo->GetSigla(), "MF");
    EXPECT_FALSE(f.Noivo.Sexo->isEnabled());
    EXPECT_FALSE(f.Noiva.Sexo->isEnabled());
    f.RdBtnHomoafetivoSim->click();
    EXPECT_EQ(f.Noivo.Sexo->GetSigla() + f.Noiva.Sexo->GetSigla(), "MM");
    EXPECT_TRUE(f.Noivo.Sexo->isEnabled());
    f.Noiva.Sexo->SetTexto("F", 0);
    EXPECT_EQ(f.Noivo.Sexo->GetSigla(), "F");
    Indice(f, 7, 1, 1, "C", Dia(9, 9, 2016));
    f.BtnGravar->click();
    ASSERT_EQ(Mensagens(), QStringList{"Dados gravados com sucesso!"});
    EXPECT_EQ(Linha("HOMOAFETIVO"), "S");
    EXPECT_EQ(Campos("NOIVO", "SEXO", "CODNOIVO = " + Linha("CODNOIVO")), "F");
    EXPECT_EQ(Campos("NOIVA", "SEXO", "CODNOIVA = " + Linha("CODNOIVA")), "F");
    // Cleared, the form is back at "Não".
    EXPECT_TRUE(f.RdBtnHomoafetivoNao->isChecked());
    EXPECT_EQ(f.Noivo.Sexo->GetSigla() + f.Noiva.Sexo->GetSigla(), "MF");
}

// The mother's page copies her party's father's address, asking before it
// replaces one typed; the proclamation date offered is the day after the
// process.
TEST_F(AcervoCasamento, TheMotherTakesTheFathersAddressAndTheProclamationFollowsTheProcess)
{
    TFrmDigitarAcervoCasamento& f = Abre();
    TFrameDadosPaisCasamento& pai = *f.PaiNoiva.Dados;
    TFrameDadosPaisCasamento& mae = *f.MaeNoiva.Dados;
    EXPECT_FALSE(f.PaiNoiva.Dados->BtnCopiarEnderecoPais->isVisibleTo(f.PaiNoiva.Pagina));
    pai.QZ_TextEdit_Endereco->setText("RUA DAS FLORES");
    pai.QZ_TextEdit_NumPredio->setText("12");
    pai.QZ_TextEdit_Bairro->setText("CENTRO");
    mae.BtnCopiarEnderecoPais->click();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(mae.QZ_TextEdit_Endereco->text() + "|" + mae.QZ_TextEdit_NumPredio->text() + "|" +
                  mae.QZ_TextEdit_Bairro->text(),
              "RUA DAS FLORES|12|CENTRO");
    pai.QZ_TextEdit_Endereco->setText("AVENIDA BRASIL");
    Gravador().Responde(RESP_NAO);
    mae.BtnCopiarEnderecoPais->click();
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("O endereço da Mãe da Noiva já está preenchido.\r\n"
                                                         "Substituir pelo endereço do Pai da Noiva mesmo assim?")});
    EXPECT_EQ(mae.QZ_TextEdit_Endereco->text(), "RUA DAS FLORES");
    Gravador().Responde(RESP_SIM);
    mae.BtnCopiarEnderecoPais->click();
    EXPECT_EQ(mae.QZ_TextEdit_Endereco->text(), "AVENIDA BRASIL");

    f.PgCntrlSegundaVia->setCurrentWidget(f.TbShtProcesso);
    f.QZ_DateEdit_DataProcesso->DefineData(Dia(10, 1, 2012));
    f.QZ_DateEdit_DataPublicacao->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.QZ_DateEdit_DataPublicacao->Data(), Dia(11, 1, 2012));
    // A date typed stays.
    f.QZ_DateEdit_DataHabilitacao->setFocus();
    f.QZ_DateEdit_DataPublicacao->DefineData(Dia(20, 1, 2012));
    f.QZ_DateEdit_DataPublicacao->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.QZ_DateEdit_DataPublicacao->Data(), Dia(20, 1, 2012));
}

// Leaving a field by Enter or Tab goes on along the route, Shift+Tab goes
// back; each target shown on its page.
TEST_F(AcervoCasamento, LeavingAFieldGoesToTheNextFieldOfItsRoute)
{
    TFrmDigitarAcervoCasamento& f = Abre();
    QWidget* rgNoivo = f.Noivo.PnlValidadorRG->TextEditRG();
    QWidget* cartorioNoivo = f.Noivo.CartorioCertidao->PesquisaComboEdit;
    QWidget* localidade = f.PnlPesquisaLocalidadeRegistro->PesquisaComboEdit;
    struct TCaso {
        QWidget* sai;
        bool avante;
        QWidget* campo;
    };
    const TCaso casos[] = {
        {f.QZ_TextEdit_NomeNoiva, true, rgNoivo},
        {f.QZ_TextEdit_NomeNoiva, false, f.QZ_TextEdit_NomeNoivo},
        {rgNoivo, true, f.Noivo.CPF},
        {f.Noiva.PnlValidadorRG->TextEditRG(), false, f.MaeNoivo.Dados->QZ_TextEdit_Identidade},
        {cartorioNoivo, true, f.PaiNoivo.Dados->QZ_TextEdit_Nome},
        {cartorioNoivo, false, f.Noivo.DataCasamentoCertidao},
        {f.PaiNoivo.Dados->QZ_TextEdit_Nome, false, f.Noivo.LivroCertidao},
        {f.PaiNoiva.Consentimento, true, f.MaeNoiva.Dados->QZ_TextEdit_Nome},
        {f.MaeNoivo.Consentimento, true, f.Noiva.PnlValidadorRG->TextEditRG()},
        {f.MaeNoiva.Consentimento, true, f.QZ_DateEdit_DataProcesso},
        {f.QZ_DateEdit_DataProcesso, false, f.MaeNoiva.Dados->QZ_TextEdit_Identidade},
        {f.RdBtnHomoafetivoNao, true, f.MemoObs},
        {localidade, true, f.QZ_ValidadorNum_Livro},
        {localidade, false, f.MemoObs},
    };
    int i = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(SaiDoCampo(f, c.sai, c.avante, f.BtnCancelar), c.campo) << c.campo->objectName().toStdString();
        EXPECT_TRUE(c.campo->isVisible()) << c.campo->objectName().toStdString();
    }
    // A party that is not single goes to the last spouse before the father.
    f.Noivo.EstadoCivil->SetTexto("D", 0);
    EXPECT_EQ(SaiDoCampo(f, cartorioNoivo, true, f.BtnCancelar), f.Noivo.UltimoConjuge);
    // The observations memo: Enter breaks a line, Tab goes to the book, Shift+Tab to the radio.
    MostraCampo(f, f.MemoObs);
    f.MemoObs->setFocus();
    Tecla(f.MemoObs, Qt::Key_A, Qt::NoModifier, "a");
    Tecla(f.MemoObs, Qt::Key_Return, Qt::NoModifier, "\r");
    Tecla(f.MemoObs, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(f.MemoObs->toPlainText(), "a\nb");
    Tecla(f.MemoObs, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
    MostraCampo(f, f.MemoObs);
    f.MemoObs->setFocus();
    Tecla(f.MemoObs, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.RdBtnHomoafetivoNao);
}

// "Cancelar" asks first; "Não" keeps what was typed, "Sim" clears it.
TEST_F(AcervoCasamento, CancelAsksAndOnlyYesClears)
{
    TFrmDigitarAcervoCasamento& f = Abre();
    Indice(f, 3, 7, 21, "R", Dia(3, 3, 2010));
    f.PaiNoivo.Dados->QZ_TextEdit_Nome->setText("PEDRO DA SILVA");
    Gravador().Responde(RESP_NAO);
    f.BtnCancelar->click();
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("Cancelar digitação do Acervo de Casamento?")});
    EXPECT_EQ(f.QZ_TextEdit_NomeNoivo->text(), "JOSE DA SILVA");
    Gravador().Responde(RESP_SIM);
    f.BtnCancelar->click();
    EXPECT_TRUE(f.QZ_TextEdit_NomeNoivo->text().isEmpty());
    EXPECT_TRUE(f.PaiNoivo.Dados->QZ_TextEdit_Nome->text().isEmpty());
    EXPECT_EQ(f.QZ_ComboSelecao_TipoCasamento->GetSigla(), "C");
    EXPECT_EQ(Contagens(), "0/0/0");
}

}  // namespace
