/* The four functions of libDor32Box.so, for box programs (C or C++).
 *
 * A box program is started by the simulator as "Dor32Box<n> ID<slot>". It calls
 * __Dor32BoxInit(slot, getpid(), status) once: on this system the window handle
 * word of the slot holds the box program's process id. It then reads and writes
 * items 0..4 and 10..19 of its slot (item 0, the box id, is read-only).
 *
 * Close request: when the application closes the box, the slot's box id becomes
 * -1 and the simulator sends SIGTERM to the process id stored in the slot (only
 * when that process is the one it started for that slot). A box program ends on
 * SIGTERM, or on seeing its item 0 become -1, after calling __Dor32BoxClose.
 */
#ifndef DOR32BOX_FONCTIONS_BOITE_H
#define DOR32BOX_FONCTIONS_BOITE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DOR32BOX_ERREUR (-9999)

/* 1 when attached to slot `box` (0..11), 0 when refused (bad slot, handle 0, no simulator). */
unsigned char __Dor32BoxInit(int32_t box, int32_t handle, int32_t status);
/* The item (0..4, 10..19) of the slot; DOR32BOX_ERREUR otherwise or when not attached. */
int32_t __Dor32BoxGetData(int32_t box, int32_t item);
/* Writes item 1..4 or 10..19 and returns its number; DOR32BOX_ERREUR, writing nothing, otherwise. */
int32_t __Dor32BoxSetData(int32_t box, int32_t item, int32_t value);
/* Frees the slot; the attachment ends in every case. 0 when it was not attached. */
unsigned char __Dor32BoxClose(int32_t box);

#ifdef __cplusplus
}
#endif

#endif
