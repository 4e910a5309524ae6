#pragma once
// The result sheet of Kraftbeiwerte: header, inputs, sketch, charts and the values of every
// ticked method at the directions of StringGrid1, on A4.
