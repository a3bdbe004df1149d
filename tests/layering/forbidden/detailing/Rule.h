#pragma once
// A rule of the detailing.
