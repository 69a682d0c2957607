/*
 * Prepares the database, the rights and the logged user, then drives the marriage form through its
 * own controls. A test stores its rows, opens a form with Abre, loads the list with Lista and puts
 * the cursor on a row with Seleciona before it triggers an action. Processos and Seleciona move
 * the same cursor that the actions work from, so a row is chosen last. Forms stay open in m_Forms
 * until TearDown, which destroys them before the rights, the user and the database go.
 */
#pragma once
// The marriage process form on a fresh database: opened in one of its two
// modes with every right, the same-sex question answered by the test, and
// helpers that list, choose and type as the clerk does.
#include "marriage/processo/FramesCasamento.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "marriage/processo/FrmSelecaoCasamentoHomoafetivo.h"
#include "tests/marriage/CasamentoBanco.h"

#include "core/state/UsuarioLogado.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <memory>

class TFormCasamentoTeste : public TCasamentoBanco {
protected:
    void SetUp() override
    {
        TCasamentoBanco::SetUp();
        // The form's rights come from this member by address, so TearDown must withdraw it before
        // the fixture is destroyed.
        DefineFonteDireitos(&m_Direitos);
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'PORTUGUESA')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (20, 'SOROCABA', 'SP', '5020')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (30, 'OSASCO', 'SP', '5030')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (40, 'JUNDIAÍ', 'SP', '5040')");
        Sql("INSERT INTO JORNAL (CODJORNAL, NOMEJORNAL) VALUES (3, 'CORREIO POPULAR')");
        Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, STATUS) VALUES (4, 'DRA. HELENA', 'A')");
        Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) "
            "VALUES (5, 'CARTÓRIO DE SOROCABA', 20, 'RUA XV', '100', 'CENTRO')");
        // Locality 1 may already be in the fresh database, where a plain INSERT would fail on the
        // key; this form updates the row instead.
        Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') "
            "MATCHING (CODLOCALIDADE)");
        // Answers the same-sex question by choosing item 0 or by leaving the choice alone, and
        // counts how often it was asked. The result is Rejected either way, so the answer is
        // carried by the radio group and not by the result.
        DefineExibeModal([this](QDialog& p_Janela) {
            if (auto* pergunta = qobject_cast<TFrmSelecaoCasamentoHomoafetivo*>(&p_Janela)) {
                ++m_Perguntas;
                if (m_Homoafetivo)
                    pergunta->RdGrpCasamentoHomofetivo->DefineItemIndex(0);
                pergunta->close();
                return int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // Forms go first, while the database and the rights they use still exist. The event rounds
        // then let work they left queued run before the rest is taken down.
        m_Forms.clear();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        DefineFonteDireitos(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TCasamentoBanco::TearDown();
    }

    TFrmProcessoCasamento& Abre(int p_Tag)
    {
        auto f = std::make_unique<TFrmProcessoCasamento>();
        // The tag carries the mode and is set before Cria, so the form is built already knowing
        // which of the two it is.
        DefineTag(f.get(), p_Tag);
        f->Cria();
        f->resize(1280, 960);
        f->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        m_Forms.push_back(std::move(f));
        // The reference stays valid when more forms are opened: the vector may move its pointers,
        // but the form itself stays where it is until TearDown.
        return *m_Forms.back();
    }
    // The list as the search button loads it (the registration mode asks a field).
    static void Lista(TFrmProcessoCasamento& f, const QString& p_Texto = QString())
    {
        if (!p_Texto.isEmpty()) {
            f.CmbBxCampoPesquisa->setCurrentIndex(f.CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
            // The change handler is called directly after the field is chosen, and before the text
            // is typed. With an empty text the field is left as it stands and the search box is
            // cleared.
            f.CmbBxCampoPesquisaChange(f.CmbBxCampoPesquisa);
        }
        f.LbldEdtPesquisarPorCadastro->setText(p_Texto);
        f.SpdBtnLocalizar->click();
        QApplication::processEvents();
    }
    // Leaves the cursor past the last row, so Seleciona has to follow before an action is
    // triggered. A list not yet loaded gives an empty result.
    static QList<int> Processos(TFrmProcessoCasamento& f)
    {
        QList<int> l;
        TDataSetMemoria& ds = f.CDSConsulta();
        if (!ds.Ativo())
            return l;
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            l << ds.CampoPorNome("PROCESSO").ComoInteiro();
        return l;
    }
    // Stops with the cursor on the process found, which is the row the next action takes. When it
    // answers false the cursor is at the end. The list must have been loaded before.
    static bool Seleciona(TFrmProcessoCasamento& f, int p_Processo)
    {
        TDataSetMemoria& ds = f.CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            if (ds.CampoPorNome("PROCESSO").ComoInteiro() == p_Processo)
                return true;
        return false;
    }
    static void Clica(QCheckBox* p_Caixa) { p_Caixa->click(); }

    TTodosOsDireitos m_Direitos;
    std::vector<std::unique_ptr<TFrmProcessoCasamento>> m_Forms;
    bool m_Homoafetivo = false;
    int m_Perguntas = 0;
};
