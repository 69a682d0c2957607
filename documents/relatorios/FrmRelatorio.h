#pragma once
// The base of the office's report forms: a form of parameters on the
// parameters page, the query dataset served by the in-process server
// module, and the checks every one of them runs.
#include "shell/relatorios/FrmFRPreview.h"

class QFormLayout;
class TQZ_DateEdit;
class TQZ_ValidadorNum;

class TFrmRelatorio : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TFrmRelatorio(QWidget* p_Pai = nullptr);

protected:
    QFormLayout* m_Parametros;
    // Closes the dataset, runs the query and binds the report to it; a
    // database error goes to the caller.
    void AbreConsulta(const QString& p_Sql);
    // The same through the server module's verified opening: false after the error was shown.
    bool AbreConsultaVerificada(const QString& p_Sql);
    // A whole-number edit of up to p_Digitos digits.
    TQZ_ValidadorNum* NovoNumero(const char* p_Nome, int p_Digitos);
    // A number of 0 (empty) is refused with p_Mensagem and gets the focus.
    static bool ExigeNumero(TQZ_ValidadorNum* p_Numero, const QString& p_Mensagem);
    // A date edit of the parameters, empty allowed.
    TQZ_DateEdit* NovaData(const char* p_Nome);
    // The period check, future dates refused unless p_PermiteFuturo; after a
    // refusal its numbered message is shown and, with p_FocaInicio, the start
    // gets the focus.
    bool ValidaPeriodoDatas(TQZ_DateEdit* p_Inicio, TQZ_DateEdit* p_Fim, bool p_FocaInicio = true,
                            bool p_PermiteFuturo = false);
    // 'yyyy/mm/dd' quoted, or NULL for the empty date.
    static QString DataSQL(TQZ_DateEdit* p_Data);
};
