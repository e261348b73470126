-- A calendar-year company on the common groups, with subgroups and account numbers for
-- the bookkeeping voucher of 2006. Dates are day counts from 30 December 1899
-- (julianday - 2415018.5); afskriv rows are runs of equal months.
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Tømrer Hansen ApS', 0, '');
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (2, 'Naboen A/S', 0, '');

-- Common subgroups 20 and 21 of group 7 "Andre anlæg, driftsmateriel og inventar", 22 of
-- group 6 "Produktionsanlæg og maskiner", and a common group 30 without a valid category.
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (20, -1, 7, 1, 'Personbiler', 5, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (21, -1, 7, 1, 'Lastbiler', 5, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (22, -1, 6, 1, 'Værktøj', 3, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (30, -1, -1, 7, 'Diverse', 0, 0);

-- Account kinds: 0 balance, 1 operating, 2 write-up.
-- Group 7: all three common; company 1 has its own operating account, company 2 its own
-- balance account.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 7, 0, '5200');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 7, 1, '2750');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 7, 2, '6800');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (1, 7, 1, '2760');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (2, 7, 0, '9999');
-- Subgroup Personbiler: a balance account of its own; the others come from group 7.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 20, 0, '5210');
-- Subgroup Værktøj: only an operating account, and group 6 has none.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 22, 1, '2740');
-- Group 3 "Erhvervede rettigheder": two common operating accounts (the later one counts)
-- and company 1's own write-up account.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 3, 0, '5100');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 3, 1, '2700');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 3, 1, '2705');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 3, 2, '6700');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (1, 3, 2, '6710');
-- Group 4 "Goodwill".
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 4, 0, '5150');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 4, 1, '2710');
-- Group 9 "Kapitalandele ...": no operating account.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 9, 0, '5300');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 9, 2, '6900');
-- Group 30.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 30, 0, '5400');
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 30, 1, '2800');
-- Left behind by a deleted subgroup 25.
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt) VALUES (-1, 25, 0, '1111');

-- 1 Varebil (Personbiler): 1.000 a month from January 2005, written up by 6.000 on 1/3-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (1, 1, -1, 1, 'Varebil', julianday('2005-01-01') - 2415018.5, 0, 60000, 0, 1, 7, 20);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (1, 60000, 1000, 1000, 59000, 0, 2005, 60);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (1, 1, julianday('2006-03-01') - 2415018.5, 6000, -1, -1, -1);

-- 2 Lastbil (Lastbiler): bought 1/4-2006, 2.000 a month, written down by 5.000 on 1/10-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (2, 1, -1, 2, 'Lastbil', julianday('2006-04-01') - 2415018.5, 0, 120000, 0, 1, 7, 21);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (2, 120000, 2000, 2000, 118000, 3, 2006, 60);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (2, 2, julianday('2006-10-01') - 2415018.5, 5000, -1, -1, -1);

-- 3 Båndsav (Værktøj): 250 a month from 2004; only the operating account is known.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (3, 1, -1, 3, 'Båndsav', julianday('2004-01-01') - 2415018.5, 0, 30000, 0, 1, 6, 22);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (3, 30000, 250, 250, 29750, 0, 2004, 120);

-- 4 Patent: 200 a month from 2006; a write-up of 3.000 on 1/7-2006 depreciated on its
-- own as sub-asset 9 (50 a month).
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (4, 1, -1, 4, 'Patent', julianday('2006-01-01') - 2415018.5, 0, 14000, 0, 0, 3, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (4, 14000, 200, 200, 13800, 0, 2006, 70);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (4, 1, julianday('2006-07-01') - 2415018.5, 3000, 9, -1, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (9, 1, 0, 0, 'Patent', julianday('2006-07-01') - 2415018.5, 0, 3000, 0, 0, 3, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (9, 3000, 50, 50, 2950, 6, 2006, 60);

-- 5 Aktier: not depreciated; written down by 2.000 on 1/6-2006 and up by 10.000 on 31/12-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (5, 1, -1, 5, 'Aktier', julianday('2004-01-01') - 2415018.5, 0, 100000, 1, 2, 9, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (5, 2, julianday('2006-06-01') - 2415018.5, 2000, -1, -1, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (5, 1, julianday('2006-12-31') - 2415018.5, 10000, -1, -1, -1);

-- 6 Grund: group 5 has no account numbers at all; its write-up is posted nowhere.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (6, 1, -1, 6, 'Grund', julianday('2000-01-01') - 2415018.5, 0, 500000, 1, 1, 5, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (6, 1, julianday('2006-05-01') - 2415018.5, 50000, -1, -1, -1);

-- 7 sold on 30/6-2006, inside the period: not on the voucher.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (7, 1, -1, 7, 'Gaffeltruck', julianday('2003-01-01') - 2415018.5, julianday('2006-06-30') - 2415018.5, 24000,
        0, 1, 7, 21);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (7, 24000, 100, 100, 23900, 0, 2003, 42);

-- 8 sold on 1/1-2007, the first day after the period: on the voucher with twelve months.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (8, 1, -1, 8, 'Kompressor', julianday('2003-01-01') - 2415018.5, julianday('2007-01-01') - 2415018.5, 24000,
        0, 1, 7, 21);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (8, 24000, 100, 100, 23900, 0, 2003, 48);

-- 10 Diverse inventar: group 30 has no valid category and the asset's own is 5: Materiel.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (10, 1, -1, 10, 'Diverse inventar', julianday('2005-01-01') - 2415018.5, 0, 30000, 0, 5, 30, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (10, 30000, 500, 500, 29500, 0, 2005, 60);

-- 11 Reol: its subgroup 25 was deleted; the accounts of group 7 serve.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (11, 1, -1, 11, 'Reol', julianday('2005-01-01') - 2415018.5, 0, 12000, 0, 1, 7, 25);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (11, 12000, 100, 100, 11900, 0, 2005, 120);

-- 12 belongs to the other company.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (12, 2, -1, 1, 'Naboens bil', julianday('2005-01-01') - 2415018.5, 0, 60000, 0, 1, 7, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (12, 60000, 1000, 1000, 59000, 0, 2005, 60);

-- 13 Personbil (Personbiler again, after assets of other subgroups of group 7).
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (13, 1, -1, 13, 'Personbil', julianday('2006-07-01') - 2415018.5, 0, 30000, 0, 1, 7, 20);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (13, 30000, 500, 500, 29500, 6, 2006, 60);

-- 14 Goodwill: fully depreciated in 2004; nothing to post in 2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (14, 1, -1, 14, 'Goodwill', julianday('2000-01-01') - 2415018.5, 0, 50000, 0, 0, 4, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (14, 50000, 1000, 1000, 49000, 0, 2000, 50);

-- 15 without a group: no accounts.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (15, 1, -1, 15, 'Kaffemaskine', julianday('2005-01-01') - 2415018.5, 0, 6000, 0, 1, -1, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (15, 6000, 100, 100, 5900, 0, 2005, 60);
