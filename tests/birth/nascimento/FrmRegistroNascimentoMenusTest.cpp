// The birth register form's manual numbering, its template copy, its page
// changes and the red rows of cancelled entries, under the offscreen
// platform on a real database, driven by the widgets' names.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "entries/comum/FormRegistroCivil.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"
#include "tests/birth/ComBancoNascimento.h"
#include "tests/support/EscolhaConsulta.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Red text of a grid cell, whether the model gives a colour or a brush.
bool Vermelho(const QVariant& p_Cor)
{
    // The type is checked before the value is read, because a model may answer ForegroundRole with
    // either type. Only pure Qt::red counts, not a darker shade.
    if (p_Cor.metaType() == QMetaType::fromType<QColor>())
        return p_Cor.value<QColor>() == QColor(Qt::red);
    if (p_Cor.metaType() == QMetaType::fromType<QBrush>())
        return p_Cor.value<QBrush>().color() == QColor(Qt::red);
    // A cell with no colour of its own gives an invalid value, which counts as not red.
    return false;
}

// Fixture that drives the real form by its actions and widgets. SetUp fills the static state and
// the rows that an insertion reads, Abre shows the form, Preenche types the data that a save
// needs, and EscolheQuandoAbrir answers the modal search window.
class FrmRegistroNascimentoMenus : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        InstalaAuditoriaCadastro();
        // The rights source keeps the address of a member of this fixture, so TearDown has to
        // withdraw it before the fixture is destroyed.
        DefineFonteDireitos(&m_Direitos);
        TFrmConsulta::Registra();
        TDadosCartorioMemoria::Libera();
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::NomeLogin = "maria";
        TCartorio::FolhasNascimento = 300;
        TCartorio::FVNascimento = "N";
        TCartorio::CodLocalidade = 1;
        // Points at the clerk stored below with code 1, the default for new entries.
        TCartorio::CodEscreventePadrao = 1;
        TCartorio::SeloDigitalAtivo = true;
        TInfoEmpresa::CodServentia = "012345";
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        // One class ties the seals together: the act refers to it by IDSELO_CLASSIF 1, and the
        // seals in stock carry its letters, IGB.
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 216, 'REGISTRO DE NASCIMENTO', "
            "'REGISTRO DE NASCIMENTO', 'RECIBO 216', 0, 'S', 'N', 'A', 'DG', 1)");
        // Six available seals are stored. Every %1 takes the same number, so the first is
        // IGB00001-001 and the last IGB00006-006.
        for (int i = 1; i <= 6; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
    }
    void TearDown() override
    {
        // The form is destroyed first, while the database, the rights and the static values it may
        // use still exist.
        m_Form.reset();
        // Runs the events still waiting before the state they may depend on is taken away.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TDadosCartorioMemoria::Libera();
        DefineFonteDireitos(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TCartorio::SeloDigitalAtivo = false;
        TCartorio::FolhasNascimento = 0;
        TCartorio::CodEscreventePadrao = 0;
        TInfoEmpresa::CodServentia.clear();
        TTesteNascimento::TearDown();
    }

    // Once the search window is up (it runs its own loop), the clerk lists
    // every row and picks the one named m_Escolher, or closes it.
    void EscolheQuandoAbrir()
    {
        // Must be started before the call that opens the search, because that call doesn't return
        // until the window closes. The window's own event loop is what lets the timer fire.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            // The cast gives null both when no modal window is open and when another kind of
            // window is, and the timer then tries again.
            auto* j = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget());
            if (!j)
                return;
            // Stopped at once, so that it can't fire again while the choice is being made.
            timer->stop();
            timer->deleteLater();
            // The short wait lets the window finish opening. With j as the context, the call is
            // dropped if the window is destroyed first.
            QTimer::singleShot(50, j, [this, j] {
                m_TituloConsulta = j->windowTitle();
                // m_Escolher is read at this moment, so a test has to set it before the window
                // opens.
                m_Oferecidos = EscolheNaConsulta(*j, m_Escolher);
                // If no row was picked the window is still open. Without this reject its loop
                // would never end and the test would hang.
                if (j->isVisible())
                    j->reject();
            });
        });
        timer->start(10);
    }

    TFrmRegistroNascimento& Abre()
    {
        m_Form = std::make_unique<TFrmRegistroNascimento>();
        // The form is created before it is shown, and the events are then run so that the tests
        // find it in its settled state.
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    template <class W>
    W* Controle(const char* p_Nome)
    {
        // Widgets are found by object name, so renaming one in the form breaks the tests here. A
        // missing widget is reported by name and null is returned, so a test that goes on to use
        // it should assert first.
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    void Preenche(const QString& p_Nome)
    {
        Controle<QLineEdit>("QZ_TextEdit_Nome")->setText(p_Nome);
        Controle<TQZ_DateEdit>("QZ_DateEdit_DataNascimento")->DefineData(Data(2026, 12, 1));
        Controle<TQZ_DateEdit>("QZ_DateEdit_DataRegistro")->DefineData(Data(2026, 12, 10));
        // The search panels are filled by key, given as text: 7 is the maternity unit and 501 the
        // city stored in SetUp.
        Controle<TPnlPesquisa>("PnlPesquisaMaternidade")->MostraDados("7");
        Controle<TPnlPesquisa>("PnlPesquisaCidadeNascimento")->MostraDados("501");
        Controle<TPnlPesquisa>("PnlPesquisaNaturalidade")->MostraDados("501");
        Controle<QLineEdit>("QZ_TextEdit_Declarante")->setText("JOANA LIMA");
        Controle<QLineEdit>("QZ_TextEdit_NomeMae")->setText("JOANA LIMA");
    }
    bool AbaVisivel(QWidget* p_Pagina) const
    {
        // The page is located through its widget, so the order of the tabs doesn't matter.
        return m_Form->PgCntrlRegistro->isTabVisible(m_Form->PgCntrlRegistro->indexOf(p_Pagina));
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    QString Mensagens() const
    {
        // Joins all recorded messages so that a failed insertion or save shows the reason the form
        // gave.
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t.join(" | ");
    }

    // Emptied in TearDown and not left to the destructor. Members are destroyed in reverse order,
    // so the form would otherwise outlive m_Direitos.
    std::unique_ptr<TFrmRegistroNascimento> m_Form;
    TTodosOsDireitos m_Direitos;
    QString m_Escolher;
    // Stays empty as long as no search window has opened, which one test uses to show that a click
    // had no effect.
    QString m_TituloConsulta;
    QStringList m_Oferecidos;
};

// "Numeração Manual": only on the data page; ticked it opens the numbering
// and the locality page, unticked it puts the server's numbering back; the
// typed numbering is saved as a manual one. The unticked indigenous box
// leaves none of its fields in the saved entry.
TEST_F(FrmRegistroNascimentoMenus, NumeracaoManualAbreANumeracaoEGravaAQueFoiDigitada)
{
    TFrmRegistroNascimento& f = Abre();
    QAction* manual = Controle<QAction>("ActnNumeracaoManual");
    ASSERT_NE(manual, nullptr);
    // The menu offers the very same action as its first item, so its enabled and ticked states
    // can't differ from those checked here.
    EXPECT_EQ(f.PopupMenuControle->actions().value(0), manual);
    // The form opens on the search page, where there is no entry to number.
    EXPECT_FALSE(manual->isEnabled());
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
    EXPECT_TRUE(manual->isEnabled());
    EXPECT_FALSE(manual->isChecked());
    EXPECT_FALSE(f.GrpBxLivroFolhaTermo->isEnabled());

    manual->trigger();
    EXPECT_TRUE(f.GrpBxLivroFolhaTermo->isEnabled());
    EXPECT_TRUE(AbaVisivel(f.TbShtLocalidade));
    // These values are typed only to be thrown away: unticking the item has to replace them with
    // the server's 1 and 1.
    f.QZ_MaskEdit_Livro->setText("5");
    f.QZ_MaskEdit_Termo->setText("9");
    // Off again: the numbering the server gave comes back.
    manual->trigger();
    EXPECT_FALSE(f.GrpBxLivroFolhaTermo->isEnabled());
    EXPECT_FALSE(AbaVisivel(f.TbShtLocalidade));
    // The database holds no entry yet, so the server's numbering starts at book 1 and term 1.
    EXPECT_EQ(f.QZ_MaskEdit_Livro->text(), "1");
    EXPECT_EQ(f.QZ_MaskEdit_Termo->text(), "1");

    // Ticked once more, this time to be saved. Book 7, folio 4 and term 3 all differ, so a value
    // stored in the wrong column would show.
    manual->trigger();
    f.QZ_MaskEdit_Livro->setText("7");
    f.QZ_MaskEdit_Folha->setText("4");
    f.QZ_MaskEdit_Termo->setText("3");
    Preenche("ANA LIMA");
    // The box is ticked, two of its fields are typed and it is unticked again. What was typed must
    // not reach the saved row.
    f.QZ_CheckBox_Indigena->setChecked(true);
    f.QZ_TextEdit_RANILivro->setText("10");
    f.QZ_MaskEdit_RANITermo->setText("30");
    f.QZ_CheckBox_Indigena->setChecked(false);
    Gravador().Limpa();
    f.ActnGravar->trigger();
    // A successful save takes the form back to consultation. If it was refused, the messages say
    // why.
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    // The row shows the typed numbering, inclusion type M and the manual flag. COALESCE turns
    // nulls into an empty text and 0, so a field saved as null and one saved empty both pass.
    EXPECT_EQ(Linha("SELECT LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, TIPOINCLUSAO, NUMERACAOMANUAL, "
                    "INDIGENA, COALESCE(RANI_LIVRO, ''), COALESCE(RANI_TERMO, 0) FROM NASCIMENTO"),
              QStringList({"7", "4", "3", "M", "true", "N", "", "0"}));
    // Back on the search page the item is off and closed.
    EXPECT_FALSE(manual->isChecked());
    EXPECT_FALSE(manual->isEnabled());
    EXPECT_FALSE(f.GrpBxLivroFolhaTermo->isEnabled());
}

// "Copiar": the chosen entry fills the new one as a template for a twin;
// the registered person's own data are cleared, the new numbering stays.
TEST_F(FrmRegistroNascimentoMenus, CopiaDeOutroRegistroPreencheONovoComoModelo)
{
    // The source entry fills fields of both groups, those that are copied and those that are
    // cleared, so an empty field afterwards is known to have been cleared. It takes book 1, term
    // 1.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, SEXO, NOMEMAE, NOMEPAI, LIVRONASCIMENTO, "
        "FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, DATANASC, HORANASC, DATAREGISTRO, REG_NASC_VIVO, "
        "CPF_REGISTRADO, CODMATERNIDADE, CODCIDADE_3, CODNATURALIDADE, DECLARANTE, TESTEMUNHA1, PROFISSAOTEST1, "
        "TESTEMUNHA2, PROFISSAOTEST2, RG_NUMERO, RG_SIGLAORGAO, RG_UF, CNH, EMAIL, GRUPO_SANG, AVOPATERNO, "
        "TIPOREGISTRO, SITUACAOREGISTRO, CODESCREVENTE, AUTORIZADO) VALUES (40, 1, 'BIA LIMA', 'F', 'JOANA LIMA', 'JOSÉ LIMA', 1, 1, 'F', 1, "
        "'2026-12-01', '08:15:00', '2026-12-10', '12345678903', '11144477735', 7, 501, 501, 'JOSÉ LIMA', "
        "'CARLOS', 'MOTORISTA', 'PAULO', 'PEDREIRO', '998877', 'SSP', 'MS', '12345678900', 'bia@x.com', 'A+', "
        "'PEDRO LIMA', 'R', 'A', 1, 'N')");
    TFrmRegistroNascimento& f = Abre();
    // Outside an insertion the button does nothing.
    f.BtnCopiarRegistroClick();
    EXPECT_TRUE(m_TituloConsulta.isEmpty());
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
    // Entry 40 holds term 1, so the server gives 2 to the new one. The copy must not bring back
    // the 1.
    EXPECT_EQ(f.QZ_MaskEdit_Termo->text(), "2");
    EXPECT_TRUE(f.BtnCopiarRegistro->isEnabled());
    m_Escolher = "BIA LIMA";
    // Has to come before the click, which blocks until the search window is closed.
    EscolheQuandoAbrir();
    Controle<QPushButton>("BtnCopiarRegistro")->click();
    EXPECT_EQ(m_TituloConsulta, "Consulta - Registros de Nascimento");
    // Entry 40 is the only one stored, since the new one hasn't been saved yet.
    EXPECT_EQ(m_Oferecidos, QStringList{"BIA LIMA"});
    // The code of the copied entry is back to 0 after use, and the form is still inserting, so a
    // save creates a new row and doesn't change entry 40.
    EXPECT_EQ(f.gv_CodCopiaRegistro, 0);
    EXPECT_EQ(f.go_Operacao, opInclusao);
    // Kept: parents, grandparents, maternity unit, cities, declarant, witnesses (each
    // profession in its own field, lower case), the CNH.
    EXPECT_EQ(f.Mae.Nome->text(), "JOANA LIMA");
    EXPECT_EQ(f.Pai.Nome->text(), "JOSÉ LIMA");
    EXPECT_EQ(f.Pai.Avo->text(), "PEDRO LIMA");
    EXPECT_EQ(f.PnlPesquisaMaternidade->PesquisaComboEdit->text(), "7");
    EXPECT_EQ(f.PnlPesquisaCidadeNascimento->PesquisaComboEdit->text(), "501");
    EXPECT_EQ(f.QZ_TextEdit_Declarante->text(), "JOSÉ LIMA");
    // The source holds MOTORISTA and PEDREIRO in capitals, and the fields show them in lower case.
    EXPECT_EQ(f.Testemunha1.Profissao->text(), "motorista");
    EXPECT_EQ(f.Testemunha2.Profissao->text(), "pedreiro");
    EXPECT_EQ(f.QZ_ValidadorDoc_CNH->Texto(), "12345678900");
    // Cleared: name, D.N.V., CPF, birth date and hour, documents; sex "M", blood group "NI".
    EXPECT_TRUE(f.QZ_TextEdit_Nome->text().isEmpty());
    EXPECT_TRUE(Apara(f.QZ_ValidadorDoc_DNV->Texto()).isEmpty());
    EXPECT_TRUE(Apara(f.QZ_ValidadorDoc_CPF->Texto()).isEmpty());
    EXPECT_TRUE(f.QZ_DateEdit_DataNascimento->Data().Vazia());
    // The mask's colon and blanks are removed first, so what is left would be typed digits.
    EXPECT_TRUE(Apara(f.QZ_MaskEdit_HoraNascimento->Texto().remove(QLatin1Char(':'))).isEmpty());
    EXPECT_TRUE(f.PnlValidadorRG->GetNumero_Doc().isEmpty());
    EXPECT_TRUE(f.QZ_TextEdit_Email->text().isEmpty());
    // The source was "F" with group "A+", so "M" and "NI" show that both were reset and not
    // copied.
    EXPECT_EQ(f.QZ_ComboSelecao_Sexo->GetSigla(), "M");
    EXPECT_EQ(f.QZ_ComboSelecao_GrupoSanguineo->GetSigla(), "NI");
    // The numbering the new entry got stays.
    EXPECT_EQ(f.QZ_MaskEdit_Livro->text(), "1");
    EXPECT_EQ(f.QZ_MaskEdit_Termo->text(), "2");

    // Name and birth date were cleared by the copy, so they are typed again before saving. The
    // rest comes from the copied entry.
    f.QZ_TextEdit_Nome->setText("CAIO LIMA");
    f.QZ_DateEdit_DataNascimento->DefineData(Data(2026, 12, 1));
    Gravador().Limpa();
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    // The new row is found as the one that isn't 40. Its ID_MOVIMENTO above zero shows that the
    // save also linked it to a movement.
    EXPECT_EQ(Linha("SELECT NOME, SEXO, NOMEMAE, ORDEMNASCIMENTO, CNH, COALESCE(REG_NASC_VIVO, ''), ID_MOVIMENTO > 0 "
                    "FROM NASCIMENTO WHERE CODNASCIMENTO <> 40"),
              QStringList({"CAIO LIMA", "M", "JOANA LIMA", "2", "12345678900", "", "true"}));
    // Saving the copy must leave the source entry as it was.
    EXPECT_EQ(Linha("SELECT NOME, ORDEMNASCIMENTO FROM NASCIMENTO WHERE CODNASCIMENTO = 40"),
              QStringList({"BIA LIMA", "1"}));
    // Nothing chosen: the screen stays as it was.
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    f.QZ_TextEdit_Nome->setText("DINA");
    // No row has this name, so the helper closes the window without a choice.
    m_Escolher = "NINGUÉM";
    EscolheQuandoAbrir();
    f.BtnCopiarRegistroClick();
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "DINA");
    EXPECT_EQ(f.gv_CodCopiaRegistro, 0);
}

// A page chosen by the clerk puts the focus on its first field; the
// documents page is titled with the registered person's name; a click in
// an empty DDD puts the caret at its start.
TEST_F(FrmRegistroNascimentoMenus, PaginaEscolhidaFocaOPrimeiroCampoEODDDVazioRecebeOCursorNoInicio)
{
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
    f.QZ_TextEdit_Nome->setText("ANA LIMA");
    // Each page is paired with the widget that should get the focus when the page is chosen. No
    // page appears twice, so each turn is a real change of page.
    const std::pair<QWidget*, QWidget*> casos[] = {
        {f.TbShtMae, f.Mae.Nome},           {f.TbShtObservacao, f.mmObservacao},
        {f.TbShtTestemunha, f.Testemunha1.Nome}, {f.TbShtMandado, f.QZ_CheckBox_Adocao},
        {f.TbShtIndigena, f.QZ_CheckBox_Indigena}, {f.TbShtARogo, f.mmARogo},
        {f.TbShtPai, f.Pai.Nome}};
    for (const auto& [pagina, campo] : casos) {
        SCOPED_TRACE(pagina->objectName().toStdString());
        // The focus is first put elsewhere, so the check can't be met by a focus left over from
        // the previous turn.
        f.QZ_TextEdit_Nome->setFocus();
        f.PgCntrlRegistro->setCurrentWidget(pagina);
        // The events are run before the focus is read, which lets any change that was queued take
        // effect.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), campo);
    }
    f.PgCntrlRegistro->setCurrentWidget(f.TbShtDocumentos);
    // The title uses the name typed above and not a saved one, since the entry is still being
    // inserted.
    EXPECT_EQ(f.LblTituloDocumentos->text(), "Anotações de Cadastro de ANA LIMA");

    for (TFrmRegistroNascimento::TCamposGenitor* g : {&f.Pai, &f.Mae}) {
        // The field has to be on the visible page before it is clicked, which the ASSERT on
        // isVisible confirms.
        f.PgCntrlRegistro->setCurrentWidget(g == &f.Pai ? f.TbShtPai : f.TbShtMae);
        QApplication::processEvents();
        TQZ_MaskEdit* ddd = g->DDD;
        ASSERT_TRUE(ddd->isVisible());
        // A point 4 pixels from the right edge and at half the height, so the caret wouldn't land
        // at the start by chance.
        const QPointF fim(ddd->width() - 4, ddd->height() / 2);
        // Sends press and release straight to the field. sendEvent returns after the event is
        // handled, so the caret can be read right after the call.
        auto clica = [&] {
            QMouseEvent aperta(QEvent::MouseButtonPress, fim, ddd->mapToGlobal(fim), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(ddd, &aperta);
            QMouseEvent solta(QEvent::MouseButtonRelease, fim, ddd->mapToGlobal(fim), Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(ddd, &solta);
        };
        clica();
        EXPECT_EQ(ddd->cursorPosition(), 0);
        // With a digit typed the click places the caret where it falls.
        ddd->setText("6");
        clica();
        // The same click now leaves the caret after the digit, so the jump to the start applies
        // only to an empty field.
        EXPECT_GT(ddd->cursorPosition(), 0);
        ddd->clear();
    }
}

// The grid draws cancelled entries in red and the others as the columns do.
TEST_F(FrmRegistroNascimentoMenus, RegistroCanceladoAparecemEmVermelhoNaGrade)
{
    // The two entries differ in name and in SITUACAOREGISTRO, active and cancelled, so the colour
    // can depend only on the situation.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, SITUACAOREGISTRO, TIPOREGISTRO) VALUES "
        "(40, 'BIA ATIVA', 'MÃE', 'A', 'R')");
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, SITUACAOREGISTRO, TIPOREGISTRO) VALUES "
        "(41, 'BIA CANCELADA', 'MÃE', 'C', 'R')");
    TFrmRegistroNascimento& f = Abre();
    // The percent sign is the wildcard, so the search lists both entries.
    f.LbldEdtPesquisarPorCadastro->setText("BIA%");
    f.SpdBtnLocalizar->click();
    QApplication::processEvents();
    QAbstractItemModel* m = f.cxGrdConsulta->model();
    // Both rows must be there, because the column search below reads row 0.
    ASSERT_EQ(m->rowCount(), 2);
    // The name's column is found by its content, so the test doesn't depend on the order of the
    // grid's columns. The assertion after the loop stops the test if it stays at -1.
    int colunaNome = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->index(0, c).data().toString().startsWith("BIA"))
            colunaNome = c;
    ASSERT_GE(colunaNome, 0);
    int vermelhas = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString nome = m->index(r, colunaNome).data().toString();
        const bool vermelha = Vermelho(m->index(r, colunaNome).data(Qt::ForegroundRole));
        // Compares in both directions: the cancelled row must be red and the active one must not.
        // The order of the rows doesn't matter.
        EXPECT_EQ(vermelha, nome == "BIA CANCELADA") << nome.toStdString();
        // The boolean adds 1 for a red row and 0 for another.
        vermelhas += vermelha;
        // Every column of the row.
        for (int c = 0; c < m->columnCount(); ++c)
            EXPECT_EQ(Vermelho(m->index(r, c).data(Qt::ForegroundRole)), nome == "BIA CANCELADA") << c;
    }
    // Confirms that the cancelled entry was really among the rows compared.
    EXPECT_EQ(vermelhas, 1);
    // The situation text of the grid, whole or cut to its letter.
    for (const auto& [texto, cancelado] : {std::pair{"CANCELADO", true}, std::pair{"C", true},
                                           std::pair{" CANCELADO ", true}, std::pair{"ATIVO", false},
                                           std::pair{"A", false}, std::pair{"", false}})
        EXPECT_EQ(FormRegistroCivil::SituacaoCancelada(QString::fromLatin1(texto)), cancelado) << texto;
}

}  // namespace
