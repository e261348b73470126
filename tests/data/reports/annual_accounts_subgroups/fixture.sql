-- A company whose fiscal year starts in July, with groups and subgroups of its own.
-- Dates are day counts from 30 December 1899 (julianday - 2415018.5); afskriv rows are
-- runs of equal months.
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Havecenter ApS', 6, '');

INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (101, 1, -1, 1, 'Bygninger', 20, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (102, 1, 101, 1, 'Drivhuse', 20, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (103, 1, 101, 1, 'Lager', 20, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (104, 1, -1, 1, 'Maskiner', 5, 25);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (105, 1, -1, 1, 'Inventar', 3, 25);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (106, 1, -1, 0, 'Goodwill', 7, 14.2857);

-- 1 Drivhus 1 in Bygninger / Drivhuse.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (1, 1, -1, 1, 'Drivhus 1', julianday('2004-07-01') - 2415018.5, 0, 200000, 0, -1, 101, 102);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (1, 200000, 1000, 199000, 199000, 6, 2004, 200);

-- 2 Kølerum in Bygninger / Lager, bought during the half year.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (2, 1, -1, 2, 'Kølerum', julianday('2006-08-15') - 2415018.5, 0, 80000, 0, -1, 101, 103);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (2, 80000, 400, 79600, 79600, 7, 2006, 200);

-- 3 Bygning, fælles in Bygninger without a subgroup, not depreciated.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (3, 1, -1, 3, 'Bygning, fælles', julianday('2005-01-01') - 2415018.5, 0, 50000, 1, -1, 101, -1);

-- 4 Traktor in Maskiner, written down by 10.000 on 1/10-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (4, 1, -1, 4, 'Traktor', julianday('2005-07-01') - 2415018.5, 0, 150000, 0, -1, 104, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (4, 150000, 2500, 147500, 147500, 6, 2005, 15);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (4, 150000, 2300, 102700, 102700, 9, 2006, 45);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (4, 2, julianday('2006-10-01') - 2415018.5, 10000, -1, -1, -1);

-- 5 Kasseapparat in Inventar, bought and sold within the half year.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, princip, kategori, hovedgrp,
                   undergrp)
VALUES (5, 1, -1, 5, 'Kasseapparat', julianday('2006-07-01') - 2415018.5, julianday('2006-11-30') - 2415018.5, 15000,
        9000, 0, -1, 105, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (5, 15000, 250, 14750, 14750, 6, 2006, 5);

-- 6 Kundekreds in Goodwill, a group left out of the selection.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (6, 1, -1, 6, 'Kundekreds', julianday('2006-01-01') - 2415018.5, 0, 90000, 0, -1, 106, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (6, 90000, 1500, 88500, 88500, 0, 2006, 60);
