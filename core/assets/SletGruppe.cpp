/*
 * Both functions detach the assets first and then delete the row, inside one transaction. Because
 * of `||`, the delete is not attempted once detaching fails.
 */
#include "assets/SletGruppe.h"

#include "assets/CAktivTabel.h"
#include "companies/CGruppeTabel.h"

bool SletGruppe(CDbSession& session, long gruppeId)
{
    DbTransaction tx(session.Db());
    CAktivTabel aktiver(session);
    CGruppeTabel grupper(session);
    if (!aktiver.DetachGroup(gruppeId) || !grupper.DeleteGroup(gruppeId))
        return false;
    return tx.Commit();
}

bool SletUndergruppe(CDbSession& session, long undergruppeId)
{
    DbTransaction tx(session.Db());
    CAktivTabel aktiver(session);
    CGruppeTabel grupper(session);
    if (!aktiver.DetachSubgroup(undergruppeId) || !grupper.DeleteSubgroup(undergruppeId))
        return false;
    return tx.Commit();
}
