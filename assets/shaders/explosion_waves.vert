// Up to four shock waves displace the grid's texture coordinates. Per slot:
// set0 = (centre x, centre y, amplitude, frequency), set1 = (distance
// attenuation, speed in screen widths per second, start time, 1); a free slot
// is all zeros. Distances are measured in screen widths (y scaled by the
// aspect in _UVOffsAndAspectScale.w). The grid's 0..1 positions cover the screen.
uniform vec4 _UVOffsAndAspectScale;
uniform vec4 _Wave0ParamSet0;
uniform vec4 _Wave0ParamSet1;
uniform vec4 _Wave1ParamSet0;
uniform vec4 _Wave1ParamSet1;
uniform vec4 _Wave2ParamSet0;
uniform vec4 _Wave2ParamSet1;
uniform vec4 _Wave3ParamSet0;
uniform vec4 _Wave3ParamSet1;
uniform float _WaveTime;
out vec2 v_uv;
out float v_strength;

// Screen fraction of the amplitude at full strength: 0.3 moves the image by
// about 3 % of the screen at the wave front.
const float kReach = 0.1;

vec2 wave(vec4 s0, vec4 s1, vec2 uv, inout float strength) {
    if (s1.w == 0.0) return vec2(0.0);
    float t = _WaveTime - s1.z;
    if (t < 0.0) return vec2(0.0);
    float aspect = _UVOffsAndAspectScale.w;
    vec2 d = uv - s0.xy;
    d.y *= aspect;
    float dist = length(d);
    float behind = t * s1.y - dist;  // distance behind the front
    if (behind < 0.0) return vec2(0.0);
    float fade = max(0.0, 1.0 - dist * s1.x) * exp(-behind * 6.0);
    float a = s0.z * kReach * fade * sin(behind * s0.w);
    strength += abs(a) / kReach;
    vec2 dir = dist > 0.0 ? d / dist : vec2(0.0);
    return vec2(dir.x, dir.y / aspect) * a;
}

void main() {
    float strength = 0.0;
    vec2 offset = wave(_Wave0ParamSet0, _Wave0ParamSet1, a_uv, strength) +
                  wave(_Wave1ParamSet0, _Wave1ParamSet1, a_uv, strength) +
                  wave(_Wave2ParamSet0, _Wave2ParamSet1, a_uv, strength) +
                  wave(_Wave3ParamSet0, _Wave3ParamSet1, a_uv, strength);
    v_uv = a_uv + offset;
    v_strength = min(strength, 1.0);
    gl_Position = vec4(a_position.xy * 2.0 - 1.0, 0.0, 1.0);
}
