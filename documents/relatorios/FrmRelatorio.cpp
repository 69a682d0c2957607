/*
 * Builds the shared parts of a report form and the checks it runs before its query. The
 * constructor ties the dataset to the in-process server module. A derived form then makes its
 * edits with NovoNumero and NovaData, checks them with ExigeNumero and ValidaPeriodoDatas, and
 * turns dates into SQL with DataSQL. One of the two opening methods then runs the finished query
 * and leaves ReportDataSet pointing at ClientDataSet.
 */
#include "documents/relatorios/FrmRelatorio.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/RelogioPrograma.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QFormLayout>
#include <QScrollArea>

TFrmRelatorio::TFrmRelatorio(QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    m_Parametros = new QFormLayout(ScrlBxFundoTela->widget());
    ClientDataSet.DefineServidor(DMServer());
    ClientDataSet.DefineNomeProvedor(QStringLiteral("DSPConsulta"));
}

void TFrmRelatorio::AbreConsulta(const QString& p_Sql)
{
    ClientDataSet.Fecha();
    ClientDataSet.DefineTextoComando(p_Sql);
    ClientDataSet.Abre();
    ReportDataSet = &ClientDataSet;
}

bool TFrmRelatorio::AbreConsultaVerificada(const QString& p_Sql)
{
    // The report is bound before the opening, so ReportDataSet points at ClientDataSet even when
    // the answer is false.
    ClientDataSet.Fecha();
    ClientDataSet.DefineTextoComando(p_Sql);
    ReportDataSet = &ClientDataSet;
    return DMServer()->Open_Dataset(ClientDataSet);
}

TQZ_ValidadorNum* TFrmRelatorio::NovoNumero(const char* p_Nome, int p_Digitos)
{
    // The scroll area's widget becomes the Qt parent and deletes the edit; placing it in
    // m_Parametros is left to the caller.
    auto* n = new TQZ_ValidadorNum(ScrlBxFundoTela->widget());
    n->setObjectName(QLatin1String(p_Nome));
    n->DefineCasasDecimais(0);
    n->setMaxLength(p_Digitos);
    return n;
}

bool TFrmRelatorio::ExigeNumero(TQZ_ValidadorNum* p_Numero, const QString& p_Mensagem)
{
    // A typed 0 counts as empty too.
    if (p_Numero->GetValueAsInteger() != 0)
        return true;
    ExibeMensagem(0, p_Mensagem, MSG_INFORMACAO);
    p_Numero->setFocus();
    return false;
}

TQZ_DateEdit* TFrmRelatorio::NovaData(const char* p_Nome)
{
    auto* d = new TQZ_DateEdit(ScrlBxFundoTela->widget());
    d->setObjectName(QLatin1String(p_Nome));
    return d;
}

bool TFrmRelatorio::ValidaPeriodoDatas(TQZ_DateEdit* p_Inicio, TQZ_DateEdit* p_Fim, bool p_FocaInicio,
                                       bool p_PermiteFuturo)
{
    // ValidaPeriodo receives this variable, and its value afterwards selects the message shown
    // below.
    int codigo = 0;
    // "Today" is the program's clock, which follows the server's.
    if (ValidaPeriodo(codigo, p_PermiteFuturo, p_PermiteFuturo, p_Inicio->Data(), p_Fim->Data(),
                      RelogioPrograma::AgoraTDateTime()))
        return true;
    ExibeMensagem(codigo, QString(), MSG_INFORMACAO);
    if (p_FocaInicio)
        p_Inicio->setFocus();
    return false;
}

QString TFrmRelatorio::DataSQL(TQZ_DateEdit* p_Data)
{
    const QString d = FormataDataSQL(QStringLiteral("/"), p_Data->Data());
    // NULL goes out without quotes, so the database reads it as a null and not as a word.
    return d.isEmpty() ? QStringLiteral("NULL") : QuotedStr(d);
}
